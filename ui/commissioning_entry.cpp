// File > "Inbetriebnahme…": the main dialog hands the dongle over to the
// commissioning window and is not connected when that window closes.
#include "ui/main_dialog.h"

namespace tkr {

void CTKR20KonfiguratorDlg::OnMenuCommissioning() {
  if (!DisconnectForOwnWindow()) return;
}

}  // namespace tkr
