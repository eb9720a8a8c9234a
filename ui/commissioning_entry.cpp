// File > "Inbetriebnahme…": the main dialog hands the dongle over to the
// commissioning window and is not connected when that window closes.
#include <optional>

#include "config/panel_model.h"
#include "ui/commissioning/commissioning_dialog.h"
#include "ui/main_dialog.h"

namespace tkr {

// The panels hold a configuration of their own once it was read out,
// transmitted, opened from a file or edited; a new plan's example row
// describes it. Taken before the disconnect, which leaves the panels idle.
std::optional<ConfigBlock> CTKR20KonfiguratorDlg::HeldConfiguration() const {
  if (m_panelsLook != PanelsLook::Ruled) return std::nullopt;
  ConfigBlock block = m_configBlock;
  EncodeModel(m_panels, block);
  return block;
}

void CTKR20KonfiguratorDlg::OnMenuCommissioning() {
  const std::optional<ConfigBlock> held = HeldConfiguration();
  if (!DisconnectForOwnWindow()) return;
  CCommissioningDlg commissioning(m_kit, m_language, held, m_hWnd, m_chooseFile);
  commissioning.DoModal();
}

}  // namespace tkr
