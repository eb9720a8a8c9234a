// The data exchange of the main dialog: which wrapper stands for which
// control, and one exchange per key-side panel that moves its values between
// the controls and m_panels. ShowPanels shows the model's values through it;
// the model is never read back from the controls, the handlers edit it.
#include "ui/main_dialog.h"
#include "ui/resource.h"

namespace tkr {

void CTKR20KonfiguratorDlg::DoDataExchange(win::CDataExchange& dx) {
  for (KeySide side : kKeySides) {
    const std::size_t i = Index(side);
    win::DDX_Control(dx, kModeListIds[i], m_modeCombo[i]);
    win::DDX_Control(dx, kSceneListIds[i], m_sceneCombo[i]);
    win::DDX_Control(dx, kAddressListIds[i], m_addressCombo[i]);
    win::DDX_Control(dx, kGroupListIds[i], m_groupCombo[i]);
    win::DDX_Control(dx, kSliderIds[i], m_dimSlider[i]);
    win::DDX_Control(dx, kFrameIds[i], m_keySideFrame[i]);
  }
  win::DDX_Control(dx, IDC_SWITCH_ICON, m_switchIcon);
  win::DDX_Control(dx, IDC_DONGLE_ICON, m_dongleIcon);
  win::DDX_Control(dx, IDC_STATUS_ICON, m_statusIcon);
  win::DDX_Control(dx, IDC_ROCKER1_FRAME, m_rocker1Frame);
  win::DDX_Control(dx, IDC_ROCKER2_FRAME, m_rocker2Frame);

  for (KeySide side : kKeySides) ExchangePanel(dx, side);
  win::DDX_Radio(dx, IDC_TWO_ROCKERS, m_panels.oneRocker);
}

// No guard keeps the change handlers quiet while this fills the controls:
// CB_SETCURSEL, TBM_SETPOS and BM_SETCHECK send no change notification (no
// CBN_SELCHANGE, WM_HSCROLL or BN_CLICKED), so nothing marks the settings as
// changed; the percent text's EN_CHANGE has no handler.
void CTKR20KonfiguratorDlg::ExchangePanel(win::CDataExchange& dx, KeySide side) {
  const std::size_t i = Index(side);
  KeySidePanelValues& values = m_panels.sides[i];
  win::DDX_CBIndex(dx, kModeListIds[i], values.modeListIndex);
  win::DDX_CBIndex(dx, kSceneListIds[i], values.sceneListIndex);
  win::DDX_SliderPos(dx, kSliderIds[i], values.dimPosition);
  if (!dx.m_bSaveAndValidate) ShowDimValue(side, values.dimPosition);
  win::DDX_Radio(dx, kRadioAllIds[i], values.addressing);
  win::DDX_CBIndex(dx, kAddressListIds[i], values.addressListIndex);
  win::DDX_CBIndex(dx, kGroupListIds[i], values.groupListIndex);
}

}  // namespace tkr
