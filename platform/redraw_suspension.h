// Refilling many controls at once: without this, each new text, selection or
// enabled state repaints its control at once (Wine's buttons paint inside the
// call). While a suspension lives the window and its controls draw nothing;
// when it ends, the window and all its controls are invalidated once and
// repaint together.
#pragma once

#include <windows.h>

namespace tkr::win {

class RedrawSuspension {
 public:
  // Does nothing for a window that is not visible: one not shown yet has
  // nothing to repaint, and one already suspended by an outer scope
  // repaints when that scope ends.
  explicit RedrawSuspension(HWND window);
  ~RedrawSuspension();
  RedrawSuspension(const RedrawSuspension&) = delete;
  RedrawSuspension& operator=(const RedrawSuspension&) = delete;

  // For a message box: the suspension in force, if any, ends while the box
  // is up and begins again after it, so the rest of the refill still
  // repaints once.
  class Pause {
   public:
    Pause();
    ~Pause();
    Pause(const Pause&) = delete;
    Pause& operator=(const Pause&) = delete;

   private:
    RedrawSuspension* m_paused = nullptr;
    HWND m_window = nullptr;
  };

 private:
  void Suspend(HWND window);
  void Resume();

  static RedrawSuspension* s_inForce;  // the one that suspended, if any
  HWND m_window = nullptr;  // null: nothing suspended
};

}  // namespace tkr::win
