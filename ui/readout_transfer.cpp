// Reading the configuration out of the wall switch into the panels, and
// transmitting the panels to the switch. Both go through the panel model:
// the block is shown in it and the panels are encoded from it.
#include <algorithm>
#include <string>

#include "config/dim_level.h"
#include "config/panel_model.h"
#include "device/wall_switch.h"
#include "i18n/localized_string.h"
#include "i18n/string_ids.h"
#include "platform/redraw_suspension.h"
#include "platform/step_trace.h"
#include "ui/main_dialog.h"
#include "ui/resource.h"

namespace tkr {

namespace {

// The one trace the program leaves: a number per line for a debugger.
void TraceNumber(int value) { ::OutputDebugStringA((std::to_string(value) + "\r\n").c_str()); }

}  // namespace

// A failed read-out keeps the status line and the unsaved-changes flag:
// edits that were never transmitted are still untransmitted.
void CTKR20KonfiguratorDlg::OnBnClickedReadOut() {
  win::trace::Action trace("read-out");
  const LanguageLibraryHold texts;
  if (ReadOutConfig(m_kit, m_dongle, m_switchAddress, m_configBlock) == kOk) {
    win::trace::Step("read-out: block read");
    ApplyConfigToPanels(m_configBlock);
    ShowStatus(StatusKind::DataRead);
    win::trace::Step("read-out: status shown");
    return;
  }
  LocalMessageBox(kStrReadOutFailed, kStrWarningCaption, MB_OK | MB_ICONERROR);
}

// A failed transfer keeps the status line and the flag too, so quitting
// still asks before the unsent edits are dropped.
void CTKR20KonfiguratorDlg::OnBnClickedTransmit() {
  const LanguageLibraryHold texts;
  UpdateData(true);
  CollectConfigFromPanels();
  if (WriteConfigBlock(m_kit, m_dongle, m_switchAddress, m_configBlock) == kOk) {
    ShowStatus(StatusKind::DataTransmitted);
    LocalMessageBox(kStrTransferSucceeded, kStrSuccessCaption, MB_OK | MB_ICONINFORMATION);
    return;
  }
  LocalMessageBox(kStrTransferFailed, kStrWarningCaption, MB_OK | MB_ICONERROR);
}

void CTKR20KonfiguratorDlg::ApplyConfigToPanels(ConfigBlock block) {
  const win::RedrawSuspension repaintOnce(m_hWnd);
  const EnableBatch enableOnce(*this);
  ClearShownState();
  win::trace::Step("read-out: panels reset");
  // The panels' values go into the model first: what the block does not name
  // (a scene outside the scene modes, the slider outside mode 7, the list of
  // the other addressing) stays as it is shown.
  UpdateData(true);
  ShowBlock(block, m_panels);
  win::trace::Step("read-out: panels read, block decoded");
  // The rules read the modes and the addressing from what the controls show.
  UpdateData(false);
  win::trace::Step("read-out: values shown");
  RunPanelRules(HasOneRocker(block));
  win::trace::Step("read-out: panel rules");
  // The rules rebuilt lists; the values go into the filled ones.
  UpdateData(false);
  win::trace::Step("read-out: values shown again");
  TraceShownDimValue1A(block);
}

void CTKR20KonfiguratorDlg::ClearShownState() {
  for (KeySide side : kKeySides) {
    for (const SideIds* ids : {&kSceneLabelIds, &kValueLabelIds, &kValueTextIds, &kSceneListIds}) {
      EnableDlgItem((*ids)[Index(side)], false);
    }
  }
  for (int id : {IDC_TWO_ROCKERS, IDC_ONE_ROCKER}) SendDlgItemMessage(id, BM_SETCHECK, BST_UNCHECKED);
  SetFrameLook(KeySide::k1A, FrameLook::Active);
}

// The rules in the order a user would have chosen these values; the B list is
// rebuilt with the remembered B index, so B shows the mode of its own bytes.
void CTKR20KonfiguratorDlg::RunPanelRules(bool oneRocker) {
  for (std::size_t rocker = 0; rocker < kRockerCount; ++rocker) {
    ApplyModeRuleA(rocker);
    if (!FollowsSideA(m_panels, SideB(rocker))) ApplyModeRuleB(rocker);
  }
  ApplyRockerCount(oneRocker);
}

void CTKR20KonfiguratorDlg::TraceShownDimValue1A(const ConfigBlock& block) const {
  const DecodedKeySide side1A = DecodeKeySide(block, KeySide::k1A);
  if (HasDimValue(side1A.mode)) TraceNumber(side1A.dimPercent);
}

void CTKR20KonfiguratorDlg::CollectConfigFromPanels() {
  EncodeModel(m_panels, m_configBlock);
  const int position1A = std::clamp(m_panels.sides[Index(KeySide::k1A)].dimPosition, 0, kMaxPercent);
  TraceNumber(PercentToLevel[static_cast<std::size_t>(position1A)]);
}

}  // namespace tkr
