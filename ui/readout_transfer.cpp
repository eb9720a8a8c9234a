// Reading the configuration out of the wall switch into the panels, and
// transmitting the panels to the switch. Both go through the panel model:
// the block is shown in it and the panels are encoded from it.
#include <algorithm>
#include <string>

#include "config/dim_level.h"
#include "config/panel_model.h"
#include "device/wall_switch.h"
#include "i18n/string_ids.h"
#include "platform/step_trace.h"
#include "ui/main_dialog.h"
#include "ui/resource.h"

namespace tkr {

namespace {

// The one trace the program leaves: a number per line for a debugger.
void TraceNumber(int value) { ::OutputDebugStringA((std::to_string(value) + "\r\n").c_str()); }

}  // namespace

// A failed read-out keeps the unsaved-changes flag: edits that were never
// transmitted are still untransmitted. The status line offers the hardware
// check meanwhile.
void CTKR20KonfiguratorDlg::OnBnClickedReadOut() {
  if (ReadOutConfig(m_kit, m_dongle, m_switchAddress, m_configBlock) == kOk) {
    win::trace::Step("read-out: block read");
    ApplyConfigToPanels(m_configBlock);
    ShowStatus(StatusKind::DataRead);
    win::trace::Step("read-out: status shown");
    return;
  }
  // After a connect, what connecting made usable.
  ShowPanels();
  OfferHardwareCheck(CheckOffer::AfterReadOut);
  LocalMessageBox(kStrReadOutFailed, kStrWarningCaption, MB_OK | MB_ICONERROR);
}

// A failed transfer keeps the status line and the flag too, so quitting
// still asks before the unsent edits are dropped.
void CTKR20KonfiguratorDlg::OnBnClickedTransmit() {
  CollectConfigFromPanels();
  if (WriteConfigBlock(m_kit, m_dongle, m_switchAddress, m_configBlock) == kOk) {
    ShowStatus(StatusKind::DataTransmitted);
    LocalMessageBox(kStrTransferSucceeded, kStrSuccessCaption, MB_OK | MB_ICONINFORMATION);
    return;
  }
  LocalMessageBox(kStrTransferFailed, kStrWarningCaption, MB_OK | MB_ICONERROR);
}

// What the block does not name (a scene outside the scene modes, the slider
// outside mode 7, the list of the other addressing) stays as it is shown.
void CTKR20KonfiguratorDlg::ApplyConfigToPanels(ConfigBlock block) {
  ShowBlock(block, m_panels);
  FitRockerChoiceToRadios(m_panels);
  win::trace::Step("read-out: block decoded");
  m_panelsLook = PanelsLook::Ruled;
  ShowPanels();
  win::trace::Step("read-out: panels shown");
  TraceShownDimValue1A(block);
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
