#include "platform/timer.h"

namespace tkr::win {

bool CTimer::Start(HWND window, UINT milliseconds) {
  if (m_window != window) Stop();
  if (window == nullptr || ::SetTimer(window, m_id, milliseconds, nullptr) == 0) return false;
  m_window = window;
  return true;
}

void CTimer::Stop() {
  // A window that went took its timers with it; KillTimer then only fails.
  if (m_window != nullptr) ::KillTimer(m_window, m_id);
  m_window = nullptr;
}

}  // namespace tkr::win
