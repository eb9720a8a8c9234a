// What the user does in the key-side panels: each edit goes into the panel
// model, marks the settings as changed, and the panels show the model again.
// An edit the model refuses (a control that is off takes no edit) leaves the
// model as it was, so its control shows the model's value again.
#include "config/panel_model.h"
#include "ui/main_dialog.h"

namespace tkr {

void CTKR20KonfiguratorDlg::OnModeChanged(KeySide side) {
  SetMode(m_panels, side, ModeOfListIndex(side, m_modeCombo[Index(side)].GetCurSel()));
  EndPanelEdit();
}

// A list's entry in the model is its index; the model counts scenes by number.
void CTKR20KonfiguratorDlg::OnSceneChosen(KeySide side) {
  const int first = FirstSceneNumber(ModeOf(m_panels, side));
  SetSceneNumber(m_panels, side, m_sceneCombo[Index(side)].GetCurSel() + first);
  EndPanelEdit();
}

void CTKR20KonfiguratorDlg::OnDeviceChosen(KeySide side) {
  SetDeviceEntry(m_panels, side, m_addressCombo[Index(side)].GetCurSel());
  EndPanelEdit();
}

void CTKR20KonfiguratorDlg::OnGroupChosen(KeySide side) {
  SetGroupEntry(m_panels, side, m_groupCombo[Index(side)].GetCurSel());
  EndPanelEdit();
}

// The addressing comes with the entry its list holds.
void CTKR20KonfiguratorDlg::OnAddressingClicked(KeySide side, int choice) {
  const KeySidePanelValues& values = m_panels.sides[Index(side)];
  switch (choice) {
    case kAddressingSingle:
      SetDevice(m_panels, side, values.addressListIndex);
      break;
    case kAddressingGroup:
      SetGroup(m_panels, side, values.groupListIndex);
      break;
    default:
      SetAllDevices(m_panels, side);
      break;
  }
  EndPanelEdit();
}

void CTKR20KonfiguratorDlg::OnRockerCountClicked(bool oneRocker) {
  SetOneRocker(m_panels, oneRocker);
  EndPanelEdit();
}

// Every notification, so the text follows a drag; the default handling runs
// after this (the message map leaves the message unhandled).
void CTKR20KonfiguratorDlg::OnHScroll(UINT /*code*/, UINT /*position*/, HWND scrollBar) {
  if (scrollBar == nullptr) return;
  for (KeySide side : kKeySides) {
    const win::CSliderCtrl& slider = m_dimSlider[Index(side)];
    if (slider.GetSafeHwnd() != scrollBar) continue;
    SetDimPercent(m_panels, side, slider.GetPos());
    EndPanelEdit();
    return;
  }
}

// From the first edit on, the panels follow the model's rules.
void CTKR20KonfiguratorDlg::EndPanelEdit() {
  ShowStatus(StatusKind::ChangesMade);
  m_panelsLook = PanelsLook::Ruled;
  ShowPanels();
}

}  // namespace tkr
