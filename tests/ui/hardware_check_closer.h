// While it lives, every hardware check window that opens on this thread is
// noted (its caption) and closed as its Close button would close it, so a
// test can send the command that opens the modal window and go on.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "ui/resource.h"

namespace tkr::test {

class HardwareCheckCloser {
 public:
  HardwareCheckCloser() : m_previous(s_current) {
    s_current = this;
    m_hook = ::SetWindowsHookExW(WH_CBT, Hook, nullptr, ::GetCurrentThreadId());
  }
  ~HardwareCheckCloser() {
    ::UnhookWindowsHookEx(m_hook);
    s_current = m_previous;
  }
  HardwareCheckCloser(const HardwareCheckCloser&) = delete;
  HardwareCheckCloser& operator=(const HardwareCheckCloser&) = delete;

  // The captions of the hardware check windows seen, in order.
  const std::vector<std::wstring>& Seen() const { return m_seen; }

 private:
  static LRESULT CALLBACK Hook(int code, WPARAM w, LPARAM l) {
    const HWND window = reinterpret_cast<HWND>(w);
    if (code == HCBT_ACTIVATE && s_current != nullptr && ::GetDlgItem(window, IDC_CHECK_AGAIN) != nullptr) {
      wchar_t caption[128] = {};
      ::GetWindowTextW(window, caption, 128);
      s_current->m_seen.push_back(caption);
      ::PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    }
    return ::CallNextHookEx(nullptr, code, w, l);
  }

  static inline HardwareCheckCloser* s_current = nullptr;
  HardwareCheckCloser* m_previous;
  HHOOK m_hook = nullptr;
  std::vector<std::wstring> m_seen;
};

}  // namespace tkr::test
