// The base of our small Win32 layer: a window is an HWND with a few inline
// helpers; a subclassed window replaces the control's window procedure so a
// C++ class can handle its messages (painting, reflected notifications).
#pragma once

#include <windows.h>

#include <string>
#include <unordered_map>

namespace tkr::win {

// Messages a parent dialog reflects back to the child they concern, as the
// classic OCM_ convention does: the child can answer WM_CTLCOLOR* itself.
inline constexpr UINT kReflectBase = 0x2000;
inline constexpr UINT ReflectedMessage(UINT message) { return kReflectBase + message; }

class CWnd {
 public:
  CWnd() = default;
  explicit CWnd(HWND hwnd) : m_hWnd(hwnd) {}
  virtual ~CWnd() = default;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  HWND GetSafeHwnd() const { return m_hWnd; }
  operator HWND() const { return m_hWnd; }

  bool IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd) != FALSE; }
  // Only a control in the other state is told: under Wine even disabling a
  // disabled control costs round trips to the server.
  void EnableWindow(bool enable) const {
    if (IsWindowEnabled() != enable) ::EnableWindow(m_hWnd, enable ? TRUE : FALSE);
  }
  void SetWindowText(const std::wstring& text) const { ::SetWindowTextW(m_hWnd, text.c_str()); }
  std::wstring GetWindowText() const;
  void Invalidate(bool erase = true) const { ::InvalidateRect(m_hWnd, nullptr, erase ? TRUE : FALSE); }
  LRESULT SendMessage(UINT message, WPARAM w = 0, LPARAM l = 0) const {
    return ::SendMessageW(m_hWnd, message, w, l);
  }
  HWND GetDlgItem(int id) const { return ::GetDlgItem(m_hWnd, id); }

  // Binds the object to an existing control (data exchange calls this once per
  // control). A plain wrapper only remembers the handle.
  virtual bool BindControl(HWND hwnd) {
    m_hWnd = hwnd;
    return hwnd != nullptr;
  }

  HWND m_hWnd = nullptr;
};

// A control whose window procedure is replaced so that WindowProc of the
// derived class sees its messages first.
class CSubclassedWnd : public CWnd {
 public:
  ~CSubclassedWnd() override;

  bool SubclassWindow(HWND hwnd);
  bool BindControl(HWND hwnd) override { return SubclassWindow(hwnd); }
  void UnsubclassWindow();

 protected:
  // Runs just before the window procedure is replaced; the window exists.
  virtual void PreSubclassWindow() {}
  // Default: the control's own procedure.
  virtual LRESULT WindowProc(UINT message, WPARAM w, LPARAM l) { return Default(message, w, l); }
  LRESULT Default(UINT message, WPARAM w, LPARAM l);

 private:
  static std::unordered_map<HWND, CSubclassedWnd*>& Subclassed();
  static LRESULT CALLBACK Thunk(HWND, UINT, WPARAM, LPARAM);

  WNDPROC m_previousProc = nullptr;
};

}  // namespace tkr::win
