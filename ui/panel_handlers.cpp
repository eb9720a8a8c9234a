// What the user does in the key-side panels: each edit runs the panel rules
// and marks the settings as changed.
#include "ui/main_dialog.h"

namespace tkr {

void CTKR20KonfiguratorDlg::OnModeChanged(int side) {
  UpdateData(true);
  ShowStatus(StatusChanged, 0, 1);
  const int rocker = RockerOfSide(side);
  if (side == ASideOf(rocker)) {
    ApplyModeRuleA(rocker);
  } else {
    ApplyModeRuleB(rocker);
  }
}

// No data exchange here: m_addressing catches up at the next one.
void CTKR20KonfiguratorDlg::OnAddressingClicked(int side, int choice) {
  EnableAddressLists(side, choice);
  ShowStatus(StatusChanged, 0, 1);
}

void CTKR20KonfiguratorDlg::OnRockerCountClicked(bool oneRocker) {
  UpdateData(true);
  ApplyRockerCount(oneRocker);
  ShowStatus(StatusChanged, 0, 1);
}

void CTKR20KonfiguratorDlg::OnPanelListChanged() { ShowStatus(StatusChanged, 0, 1); }

// Every notification, so the text follows a drag; the default handling runs
// after this (the message map leaves the message unhandled).
void CTKR20KonfiguratorDlg::OnHScroll(UINT /*code*/, UINT /*position*/, HWND scrollBar) {
  for (int side = 0; side < kSides; ++side) {
    if (scrollBar == nullptr || m_dimSlider[side].GetSafeHwnd() != scrollBar) continue;
    ShowDimValue(side, m_dimSlider[side].GetPos());
    ShowStatus(StatusChanged, 0, 1);
    return;
  }
}

}  // namespace tkr
