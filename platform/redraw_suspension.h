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
  // repaints when that scope ends. Suspensions of different windows (a
  // modal dialog's refill inside its owner's) nest: each ends on its own.
  explicit RedrawSuspension(HWND window);
  ~RedrawSuspension();
  RedrawSuspension(const RedrawSuspension&) = delete;
  RedrawSuspension& operator=(const RedrawSuspension&) = delete;

  // For a message box or a modal dialog: every suspension in force, if any,
  // ends while the box is up and begins again after it (unless its window
  // was hidden meanwhile), so the rest of each refill still repaints once.
  // Suspensions begun while the box is up are the box's own.
  class Pause {
   public:
    Pause();
    ~Pause();
    Pause(const Pause&) = delete;
    Pause& operator=(const Pause&) = delete;

   private:
    RedrawSuspension* m_paused = nullptr;  // the innermost in force, and through it the others
  };

 private:
  void Suspend(HWND window);
  void Resume();
  void StopDrawing() const;
  void DrawAgain() const;

  static RedrawSuspension* s_inForce;  // the innermost that suspended, if any
  RedrawSuspension* m_outer = nullptr;  // the one in force when this one began
  HWND m_window = nullptr;  // null: nothing suspended
};

}  // namespace tkr::win
