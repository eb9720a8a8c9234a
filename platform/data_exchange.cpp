#include "platform/data_exchange.h"

namespace tkr::win {

namespace {

// In load direction a control is set only when it shows something else:
// asking is cheap, while setting makes the control repaint.
void SetWhereDifferent(HWND control, UINT get, UINT set, WPARAM setW, LPARAM setL, LRESULT wanted) {
  if (::SendMessageW(control, get, 0, 0) != wanted) ::SendMessageW(control, set, setW, setL);
}

// Checks a radio button whose group has no other radio checked. An auto radio
// button also unchecks its group when checked; under Wine that search goes
// round every control of the dialog while the group is disabled, as at start,
// which costs about a millisecond a group. For the moment of the check it is a
// plain radio button: the same check and tab stop, without the search.
void CheckAloneInGroup(HWND radio) {
  const auto style = static_cast<WPARAM>(::GetWindowLongW(radio, GWL_STYLE) & 0xFFFF);
  if ((style & BS_TYPEMASK) != BS_AUTORADIOBUTTON) {
    ::SendMessageW(radio, BM_SETCHECK, BST_CHECKED, 0);
    return;
  }
  ::SendMessageW(radio, BM_SETSTYLE, (style & ~WPARAM{BS_TYPEMASK}) | BS_RADIOBUTTON, FALSE);
  ::SendMessageW(radio, BM_SETCHECK, BST_CHECKED, 0);
  ::SendMessageW(radio, BM_SETSTYLE, style, FALSE);
}

}  // namespace

void DDX_Control(CDataExchange& dx, int id, CWnd& control) {
  if (control.GetSafeHwnd() != nullptr) return;
  control.BindControl(dx.m_items.Item(id));
}

void DDX_Radio(CDataExchange& dx, int firstId, int& value) {
  if (dx.m_bSaveAndValidate) value = -1;
  HWND toCheck = nullptr;
  int index = 0;
  for (HWND radio : dx.m_items.RadioGroup(firstId)) {
    const bool checked = ::SendMessageW(radio, BM_GETCHECK, 0, 0) == BST_CHECKED;
    if (dx.m_bSaveAndValidate) {
      if (checked) value = index;
    } else if (index == value) {
      if (!checked) toCheck = radio;
    } else if (checked) {
      ::SendMessageW(radio, BM_SETCHECK, BST_UNCHECKED, 0);
    }
    ++index;
  }
  // Last, so the others are unchecked by then.
  if (toCheck != nullptr) CheckAloneInGroup(toCheck);
}

void DDX_CBIndex(CDataExchange& dx, int id, int& index) {
  if (dx.m_bSaveAndValidate) {
    index = static_cast<int>(::SendMessageW(dx.m_items.Item(id), CB_GETCURSEL, 0, 0));
  } else {
    // A negative index shows no selection, which CB_GETCURSEL reports as CB_ERR.
    const LRESULT shown = index < 0 ? CB_ERR : index;
    SetWhereDifferent(dx.m_items.Item(id), CB_GETCURSEL, CB_SETCURSEL, static_cast<WPARAM>(index), 0, shown);
  }
}

void DDX_SliderPos(CDataExchange& dx, int id, int& position) {
  if (dx.m_bSaveAndValidate) {
    position = static_cast<int>(::SendMessageW(dx.m_items.Item(id), TBM_GETPOS, 0, 0));
  } else {
    SetWhereDifferent(dx.m_items.Item(id), TBM_GETPOS, TBM_SETPOS, TRUE, position, position);
  }
}

}  // namespace tkr::win
