// Reading the configuration out of the wall switch into the panels, and
// transmitting the panels to the switch.
#include "ui/main_dialog.h"

namespace tkr {

void CTKR20KonfiguratorDlg::OnBnClickedReadOut() {}

void CTKR20KonfiguratorDlg::OnBnClickedTransmit() {}

void CTKR20KonfiguratorDlg::ApplyConfigToPanels(ConfigBlock /*block*/) {}

void CTKR20KonfiguratorDlg::CollectConfigFromPanels() {}

}  // namespace tkr
