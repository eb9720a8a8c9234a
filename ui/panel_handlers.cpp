// What the user does in the key-side panels: each edit runs the panel rules
// and marks the settings as changed.
#include "ui/main_dialog.h"

namespace tkr {

void CTKR20KonfiguratorDlg::OnModeChanged(KeySide side) {
  UpdateData(true);
  ShowStatus(StatusKind::ChangesMade);
  if (IsSideA(side)) {
    ApplyModeRuleA(RockerOf(side));
  } else {
    ApplyModeRuleB(RockerOf(side));
  }
}

// No data exchange here: the model's addressing catches up at the next one.
void CTKR20KonfiguratorDlg::OnAddressingClicked(KeySide side, int choice) {
  EnableAddressLists(side, choice);
  ShowStatus(StatusKind::ChangesMade);
}

void CTKR20KonfiguratorDlg::OnRockerCountClicked(bool oneRocker) {
  UpdateData(true);
  ApplyRockerCount(oneRocker);
  ShowStatus(StatusKind::ChangesMade);
}

void CTKR20KonfiguratorDlg::OnPanelListChanged() { ShowStatus(StatusKind::ChangesMade); }

// Every notification, so the text follows a drag; the default handling runs
// after this (the message map leaves the message unhandled).
void CTKR20KonfiguratorDlg::OnHScroll(UINT /*code*/, UINT /*position*/, HWND scrollBar) {
  if (scrollBar == nullptr) return;
  for (KeySide side : kKeySides) {
    const win::CSliderCtrl& slider = m_dimSlider[Index(side)];
    if (slider.GetSafeHwnd() != scrollBar) continue;
    ShowDimValue(side, slider.GetPos());
    ShowStatus(StatusKind::ChangesMade);
    return;
  }
}

}  // namespace tkr
