#include "platform/data_exchange.h"

namespace tkr::win {

namespace {

bool IsRadioButton(HWND control) {
  return (::SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0;
}

bool StartsGroup(HWND control) { return (::GetWindowLongW(control, GWL_STYLE) & WS_GROUP) != 0; }

// In load direction a control is set only when it shows something else:
// asking is cheap, while setting makes the control repaint, and a radio
// button restyles itself and its whole group even when nothing changes.
void SetWhereDifferent(HWND control, UINT get, UINT set, WPARAM setW, LPARAM setL, LRESULT wanted) {
  if (::SendMessageW(control, get, 0, 0) != wanted) ::SendMessageW(control, set, setW, setL);
}

}  // namespace

void DDX_Control(CDataExchange& dx, int id, CWnd& control) {
  if (control.GetSafeHwnd() != nullptr) return;
  control.BindControl(::GetDlgItem(dx.m_dialog, id));
}

void DDX_Radio(CDataExchange& dx, int firstId, int& value) {
  HWND control = ::GetDlgItem(dx.m_dialog, firstId);
  if (control == nullptr) return;
  if (dx.m_bSaveAndValidate) value = -1;
  int index = 0;
  do {
    if (IsRadioButton(control)) {
      if (dx.m_bSaveAndValidate) {
        if (::SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED) value = index;
      } else {
        const WPARAM check = index == value ? BST_CHECKED : BST_UNCHECKED;
        SetWhereDifferent(control, BM_GETCHECK, BM_SETCHECK, check, 0, static_cast<LRESULT>(check));
      }
      ++index;
    }
    control = ::GetWindow(control, GW_HWNDNEXT);
  } while (control != nullptr && !StartsGroup(control));
}

void DDX_CBIndex(CDataExchange& dx, int id, int& index) {
  if (dx.m_bSaveAndValidate) {
    index = static_cast<int>(::SendDlgItemMessageW(dx.m_dialog, id, CB_GETCURSEL, 0, 0));
  } else {
    // A negative index shows no selection, which CB_GETCURSEL reports as CB_ERR.
    const LRESULT shown = index < 0 ? CB_ERR : index;
    SetWhereDifferent(::GetDlgItem(dx.m_dialog, id), CB_GETCURSEL, CB_SETCURSEL, static_cast<WPARAM>(index), 0, shown);
  }
}

void DDX_SliderPos(CDataExchange& dx, int id, int& position) {
  if (dx.m_bSaveAndValidate) {
    position = static_cast<int>(::SendDlgItemMessageW(dx.m_dialog, id, TBM_GETPOS, 0, 0));
  } else {
    SetWhereDifferent(::GetDlgItem(dx.m_dialog, id), TBM_GETPOS, TBM_SETPOS, TRUE, position, position);
  }
}

}  // namespace tkr::win
