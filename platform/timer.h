// A timer of a window (SetTimer/KillTimer) owned by the dialog that handles
// its ticks: it stops when its object goes, so no tick reaches a handler
// whose state has gone. The window's WM_TIMER carries the timer's id; each
// timer of one window needs an id of its own.
#pragma once

#include <windows.h>

namespace tkr::win {

class CTimer {
 public:
  explicit CTimer(UINT_PTR id) : m_id(id) {}
  ~CTimer() { Stop(); }
  CTimer(const CTimer&) = delete;
  CTimer& operator=(const CTimer&) = delete;

  // Starts ticking to `window` every `milliseconds`; a running timer starts
  // over with the new interval (and the new window).
  bool Start(HWND window, UINT milliseconds);
  // Stopped, a tick already queued is taken back too.
  void Stop();
  // A window that goes takes its timers with it.
  bool IsRunning() const { return m_window != nullptr && ::IsWindow(m_window) != FALSE; }
  // True for a WM_TIMER of this timer while it runs (its wParam).
  bool IsTick(WPARAM w) const { return IsRunning() && w == m_id; }

 private:
  UINT_PTR m_id;
  HWND m_window = nullptr;  // null: stopped
};

}  // namespace tkr::win
