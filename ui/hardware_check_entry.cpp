// ? > "Hardware prüfen…": the main dialog hands the dongle over to the
// hardware check and is not connected when that window closes.
#include "ui/main_dialog.h"

namespace tkr {

void CTKR20KonfiguratorDlg::OnMenuCheckHardware() {
  if (!DisconnectForOwnWindow()) return;
}

}  // namespace tkr
