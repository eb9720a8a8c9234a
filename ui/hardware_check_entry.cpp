// ? > "Hardware prüfen…": the main dialog hands the dongle over to the
// hardware check and is not connected when that window closes.
#include "i18n/localized_string.h"
#include "ui/hardware_check/hardware_check_dialog.h"
#include "ui/main_dialog.h"

namespace tkr {

void CTKR20KonfiguratorDlg::OnMenuCheckHardware() {
  if (!DisconnectForOwnWindow()) return;
  ReleaseHeldLanguageLibraries();
  CHardwareCheckDlg check(m_kit, m_language, m_hWnd);
  check.DoModal();
}

}  // namespace tkr
