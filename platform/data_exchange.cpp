#include "platform/data_exchange.h"

namespace tkr::win {

namespace {

bool IsRadioButton(HWND control) {
  return (::SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0;
}

bool StartsGroup(HWND control) { return (::GetWindowLongW(control, GWL_STYLE) & WS_GROUP) != 0; }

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
        ::SendMessageW(control, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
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
    ::SendDlgItemMessageW(dx.m_dialog, id, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  }
}

void DDX_SliderPos(CDataExchange& dx, int id, int& position) {
  if (dx.m_bSaveAndValidate) {
    position = static_cast<int>(::SendDlgItemMessageW(dx.m_dialog, id, TBM_GETPOS, 0, 0));
  } else {
    ::SendDlgItemMessageW(dx.m_dialog, id, TBM_SETPOS, TRUE, position);
  }
}

}  // namespace tkr::win
