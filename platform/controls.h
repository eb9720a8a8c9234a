// Thin wrappers of the standard controls the dialogs use: each method sends
// one message. The objects hold only the control's HWND (bound by data
// exchange) and never own the window.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "platform/window.h"

namespace tkr::win {

class CComboBox : public CWnd {
 public:
  int GetCount() const { return static_cast<int>(SendMessage(CB_GETCOUNT)); }
  int GetCurSel() const { return static_cast<int>(SendMessage(CB_GETCURSEL)); }
  int SetCurSel(int index) const { return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index))); }
  void ResetContent() const { SendMessage(CB_RESETCONTENT); }
  void DeleteString(int index) const { SendMessage(CB_DELETESTRING, static_cast<WPARAM>(index)); }
  int AddString(const std::wstring& text) const {
    return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
  }
  int InsertString(int index, const std::wstring& text) const {
    return static_cast<int>(
        SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.c_str())));
  }
  std::wstring GetLBText(int index) const;
  bool GetDroppedState() const { return SendMessage(CB_GETDROPPEDSTATE) != 0; }
  void ShowDropDown(bool show) const { SendMessage(CB_SHOWDROPDOWN, show ? TRUE : FALSE); }
};

class CSliderCtrl : public CWnd {
 public:
  void SetRange(int low, int high, bool redraw) const {
    SendMessage(TBM_SETRANGEMIN, FALSE, low);
    SendMessage(TBM_SETRANGEMAX, redraw ? TRUE : FALSE, high);
  }
  int GetPos() const { return static_cast<int>(SendMessage(TBM_GETPOS)); }
  void SetPos(int position, bool redraw = true) const {
    SendMessage(TBM_SETPOS, redraw ? TRUE : FALSE, position);
  }
};

// A static control showing an icon (SS_ICON).
class CStatic : public CWnd {
 public:
  HICON SetIcon(HICON icon) const {
    return reinterpret_cast<HICON>(SendMessage(STM_SETICON, reinterpret_cast<WPARAM>(icon)));
  }
};

}  // namespace tkr::win
