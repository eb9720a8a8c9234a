#include "platform/window.h"

namespace tkr::win {

std::wstring CWnd::GetWindowText() const {
  const int length = ::GetWindowTextLengthW(m_hWnd);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const int copied = ::GetWindowTextW(m_hWnd, text.data(), length + 1);
  text.resize(static_cast<size_t>(copied > 0 ? copied : 0));
  return text;
}

CSubclassedWnd::~CSubclassedWnd() { UnsubclassWindow(); }

// The subclassed controls of the (one) user-interface thread by handle.
// comctl32's own subclassing keeps the object in a window property, and
// reading one is a round trip to Wine's server on every message.
std::unordered_map<HWND, CSubclassedWnd*>& CSubclassedWnd::Subclassed() {
  static std::unordered_map<HWND, CSubclassedWnd*> subclassed;
  return subclassed;
}

bool CSubclassedWnd::SubclassWindow(HWND hwnd) {
  if (hwnd == nullptr || m_hWnd != nullptr) return false;
  m_hWnd = hwnd;
  PreSubclassWindow();
  Subclassed()[hwnd] = this;
  const auto thunk = reinterpret_cast<LONG_PTR>(&Thunk);
  m_previousProc = reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, thunk));
  if (m_previousProc == nullptr) {
    Subclassed().erase(hwnd);
    m_hWnd = nullptr;
    return false;
  }
  return true;
}

void CSubclassedWnd::UnsubclassWindow() {
  if (m_hWnd == nullptr) return;
  ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_previousProc));
  Subclassed().erase(m_hWnd);
  m_hWnd = nullptr;
}

LRESULT CSubclassedWnd::Default(UINT message, WPARAM w, LPARAM l) {
  return ::CallWindowProcW(m_previousProc, m_hWnd, message, w, l);
}

LRESULT CALLBACK CSubclassedWnd::Thunk(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
  const auto found = Subclassed().find(hwnd);
  if (found == Subclassed().end()) return ::DefWindowProcW(hwnd, message, w, l);
  CSubclassedWnd* wnd = found->second;
  if (message == WM_NCDESTROY) {
    // The window is going away: detach first so the object never points at a dead HWND.
    const WNDPROC previous = wnd->m_previousProc;
    wnd->UnsubclassWindow();
    return ::CallWindowProcW(previous, hwnd, message, w, l);
  }
  return wnd->WindowProc(message, w, l);
}

}  // namespace tkr::win
