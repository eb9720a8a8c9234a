/*
 * Keeps the suspensions in force as a chain, from s_inForce outwards through m_outer. Beginning
 * one pushes it and ending it pops it, so they must end innermost first. Pause takes the whole
 * chain out of force and puts it back.
 */
#include "platform/redraw_suspension.h"

namespace tkr::win {

RedrawSuspension* RedrawSuspension::s_inForce = nullptr;

RedrawSuspension::RedrawSuspension(HWND window) { Suspend(window); }

void RedrawSuspension::Suspend(HWND window) {
  // WM_SETREDRAW with FALSE clears WS_VISIBLE, so a window already suspended fails this test too.
  if (window == nullptr || !::IsWindowVisible(window)) return;
  m_window = window;
  m_outer = s_inForce;
  s_inForce = this;
  StopDrawing();
}

RedrawSuspension::~RedrawSuspension() { Resume(); }

RedrawSuspension::Pause::Pause() : m_paused(s_inForce) {
  for (RedrawSuspension* s = m_paused; s != nullptr; s = s->m_outer) s->DrawAgain();
  s_inForce = nullptr;
}

RedrawSuspension::Pause::~Pause() {
  for (RedrawSuspension* s = m_paused; s != nullptr; s = s->m_outer) {
    if (s->m_window == nullptr) continue;
    // A window hidden meanwhile is not shown again by the end of its suspension.
    if (::IsWindowVisible(s->m_window)) {
      s->StopDrawing();
    } else {
      // Null makes Resume skip DrawAgain, whose WM_SETREDRAW would make the hidden window visible
      // again.
      s->m_window = nullptr;
    }
  }
  s_inForce = m_paused;
}

void RedrawSuspension::Resume() {
  // One that suspended nothing was never pushed, and must not pop another.
  if (s_inForce == this) s_inForce = m_outer;
  if (m_window == nullptr) return;
  DrawAgain();
  m_window = nullptr;
}

void RedrawSuspension::StopDrawing() const { ::SendMessageW(m_window, WM_SETREDRAW, FALSE, 0); }

void RedrawSuspension::DrawAgain() const {
  if (m_window == nullptr) return;
  ::SendMessageW(m_window, WM_SETREDRAW, TRUE, 0);
  ::RedrawWindow(m_window, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

}  // namespace tkr::win
