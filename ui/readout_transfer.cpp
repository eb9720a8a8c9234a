// Reading the configuration out of the wall switch into the panels, and
// transmitting the panels to the switch.
#include <algorithm>
#include <string>

#include "config/block_encoding.h"
#include "config/dim_level.h"
#include "config/key_side_codec.h"
#include "device/wall_switch.h"
#include "i18n/string_ids.h"
#include "ui/main_dialog.h"
#include "ui/resource.h"

namespace tkr {

namespace {

// The one trace the program leaves: a number per line for a debugger.
void TraceNumber(int value) { ::OutputDebugStringA((std::to_string(value) + "\r\n").c_str()); }

constexpr int kRocker1 = 0;

}  // namespace

// A failed read-out keeps the status line and the unsaved-changes flag:
// edits that were never transmitted are still untransmitted.
void CTKR20KonfiguratorDlg::OnBnClickedReadOut() {
  if (ReadOutConfig(m_kit, m_dongle, m_switchAddress, m_configBlock) == kOk) {
    ApplyConfigToPanels(m_configBlock);
    ShowStatus(StatusSuccess, StatusTextRead, 0);
    return;
  }
  LocalMessageBox(kStrReadOutFailed, kStrWarningCaption, MB_OK | MB_ICONERROR);
}

// A failed transfer keeps the status line and the flag too, so quitting
// still asks before the unsent edits are dropped.
void CTKR20KonfiguratorDlg::OnBnClickedTransmit() {
  UpdateData(true);
  CollectConfigFromPanels();
  if (WriteConfigBlock(m_kit, m_dongle, m_switchAddress, m_configBlock) == kOk) {
    ShowStatus(StatusSuccess, StatusTextTransmitted, 0);
    LocalMessageBox(kStrTransferSucceeded, kStrSuccessCaption, MB_OK | MB_ICONINFORMATION);
    return;
  }
  LocalMessageBox(kStrTransferFailed, kStrWarningCaption, MB_OK | MB_ICONERROR);
}

void CTKR20KonfiguratorDlg::ApplyConfigToPanels(ConfigBlock block) {
  for (int side = 0; side < kSides; ++side) {
    for (const SideIds* ids : {&kSceneLabelIds, &kValueLabelIds, &kValueTextIds, &kSceneListIds}) {
      EnableDlgItem((*ids)[side], false);
    }
  }
  for (int id : {IDC_TWO_ROCKERS, IDC_ONE_ROCKER}) SendDlgItemMessage(id, BM_SETCHECK, BST_UNCHECKED);
  SetFrameLook(ASideOf(kRocker1), FrameLook::Active);

  m_oneRocker = block[kRockerByteIndex];
  std::array<DecodedKeySide, kKeySideCount> decoded;
  for (int side = 0; side < kSides; ++side) {
    const KeySide keySide = KeySideAt(static_cast<std::size_t>(side));
    decoded[side] = DecodeKeySide(block, keySide);
    m_addressing[side] = decoded[side].addressing;
    if (IsSideA(keySide)) {
      m_modeCombo[side].SetCurSel(decoded[side].modeListIndex);
    } else {
      SavedModeB(RockerOfSide(side)) = std::max(decoded[side].modeListIndex, kNoSelection);
    }
  }
  UpdateData(false);

  // The rules bring the panels into the state the values ask for; the B list
  // is rebuilt with the saved index, so B shows the mode of its own bytes.
  for (int rocker = 0; rocker < kRockers; ++rocker) {
    ApplyModeRuleA(rocker);
    if (!TransferCopiesSideA(m_modeCombo[ASideOf(rocker)].GetCurSel())) ApplyModeRuleB(rocker);
  }
  ApplyRockerCount(HasOneRocker(block));

  for (int side = 0; side < kSides; ++side) {
    const DecodedKeySide& values = decoded[side];
    if (values.mode == kModeSceneRecall || values.mode == kModeSceneRange) {
      m_sceneCombo[side].SetCurSel(values.sceneListIndex);
    } else if (values.mode == kModeDirectLevel) {
      m_dimSlider[side].SetPos(values.dimPercent);
      ShowDimValue(side, values.dimPercent);
      m_sceneCombo[side].SetCurSel(0);
      if (side == static_cast<int>(Index(KeySide::k1A))) TraceNumber(values.dimPercent);
    }
    if (values.addressing == kAddressingSingle) m_addressCombo[side].SetCurSel(values.singleAddress);
    if (values.addressing == kAddressingGroup) m_groupCombo[side].SetCurSel(values.group);
  }
}

void CTKR20KonfiguratorDlg::CollectConfigFromPanels() {
  PanelValues panels;
  for (int side = 0; side < kSides; ++side) {
    panels[side] = {m_modeCombo[side].GetCurSel(),    m_sceneCombo[side].GetCurSel(),
                    m_dimSlider[side].GetPos(),       m_addressing[side],
                    m_addressCombo[side].GetCurSel(), m_groupCombo[side].GetCurSel()};
  }
  EncodePanels(panels, m_oneRocker, m_configBlock);
  const int position1A = std::clamp(m_dimSlider[static_cast<int>(Index(KeySide::k1A))].GetPos(), 0, kMaxPercent);
  TraceNumber(PercentToLevel[static_cast<std::size_t>(position1A)]);
}

}  // namespace tkr
