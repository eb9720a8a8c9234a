#include "platform/redraw_suspension.h"

namespace tkr::win {

RedrawSuspension* RedrawSuspension::s_inForce = nullptr;

RedrawSuspension::RedrawSuspension(HWND window) { Suspend(window); }

void RedrawSuspension::Suspend(HWND window) {
  if (window == nullptr || !::IsWindowVisible(window)) return;
  m_window = window;
  s_inForce = this;
  ::SendMessageW(m_window, WM_SETREDRAW, FALSE, 0);
}

RedrawSuspension::~RedrawSuspension() { Resume(); }

RedrawSuspension::Pause::Pause() : m_paused(s_inForce) {
  if (m_paused == nullptr) return;
  m_window = m_paused->m_window;
  m_paused->Resume();
}

RedrawSuspension::Pause::~Pause() {
  if (m_paused != nullptr) m_paused->Suspend(m_window);
}

void RedrawSuspension::Resume() {
  if (m_window == nullptr) return;
  if (s_inForce == this) s_inForce = nullptr;
  HWND window = m_window;
  m_window = nullptr;
  ::SendMessageW(window, WM_SETREDRAW, TRUE, 0);
  ::RedrawWindow(window, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

}  // namespace tkr::win
