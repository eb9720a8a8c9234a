#include "platform/redraw_suspension.h"

namespace tkr::win {

RedrawSuspension::RedrawSuspension(HWND window) {
  if (window == nullptr || !::IsWindowVisible(window)) return;
  m_window = window;
  ::SendMessageW(m_window, WM_SETREDRAW, FALSE, 0);
}

RedrawSuspension::~RedrawSuspension() {
  if (m_window == nullptr) return;
  ::SendMessageW(m_window, WM_SETREDRAW, TRUE, 0);
  ::RedrawWindow(m_window, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

}  // namespace tkr::win
