#include "platform/window.h"

#include <commctrl.h>

namespace tkr::win {

namespace {
constexpr UINT_PTR kSubclassId = 0x544B52;  // "TKR"
}

std::wstring CWnd::GetWindowText() const {
  const int length = ::GetWindowTextLengthW(m_hWnd);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const int copied = ::GetWindowTextW(m_hWnd, text.data(), length + 1);
  text.resize(static_cast<size_t>(copied > 0 ? copied : 0));
  return text;
}

CSubclassedWnd::~CSubclassedWnd() { UnsubclassWindow(); }

bool CSubclassedWnd::SubclassWindow(HWND hwnd) {
  if (hwnd == nullptr || m_hWnd != nullptr) return false;
  m_hWnd = hwnd;
  PreSubclassWindow();
  if (!::SetWindowSubclass(hwnd, Thunk, kSubclassId, reinterpret_cast<DWORD_PTR>(this))) {
    m_hWnd = nullptr;
    return false;
  }
  return true;
}

void CSubclassedWnd::UnsubclassWindow() {
  if (m_hWnd != nullptr) ::RemoveWindowSubclass(m_hWnd, Thunk, kSubclassId);
  m_hWnd = nullptr;
}

LRESULT CSubclassedWnd::Default(UINT message, WPARAM w, LPARAM l) {
  return ::DefSubclassProc(m_hWnd, message, w, l);
}

LRESULT CALLBACK CSubclassedWnd::Thunk(HWND hwnd, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                       DWORD_PTR self) {
  auto* wnd = reinterpret_cast<CSubclassedWnd*>(self);
  if (message == WM_NCDESTROY) {
    // The window is going away: detach first so the object never points at a dead HWND.
    const LRESULT result = ::DefSubclassProc(hwnd, message, w, l);
    ::RemoveWindowSubclass(hwnd, Thunk, kSubclassId);
    wnd->m_hWnd = nullptr;
    return result;
  }
  return wnd->WindowProc(message, w, l);
}

}  // namespace tkr::win
