// Connecting to the dongle and the wall switch, disconnecting, and the three
// ways of quitting (close box, "Beenden", Escape).
#include "device/i2c_transport.h"
#include "i18n/string_ids.h"
#include "ui/main_dialog.h"

namespace tkr {

void CTKR20KonfiguratorDlg::OnBnClickedConnect() {}

void CTKR20KonfiguratorDlg::OnBnClickedDisconnect() {}

bool CTKR20KonfiguratorDlg::ConfirmQuit() {
  if (m_settingsChanged == 1 &&
      LocalMessageBox(kStrExitQuestion, kStrExitCaption, MB_OKCANCEL | MB_ICONINFORMATION) != IDOK) {
    return false;
  }
  CloseDongle(m_kit, m_dongle);
  return true;
}

// Confirmed: the default close handling ends the dialog with the cancel result.
bool CTKR20KonfiguratorDlg::OnClose() { return !ConfirmQuit(); }

void CTKR20KonfiguratorDlg::OnMenuExit() {
  if (ConfirmQuit()) EndDialog(0);
}

bool CTKR20KonfiguratorDlg::OnEscapeKey(MSG* /*message*/) {
  // An open drop-down list takes the key for itself: it only closes.
  for (const auto* lists : {&m_modeCombo, &m_sceneCombo, &m_addressCombo, &m_groupCombo}) {
    for (const win::CComboBox& combo : *lists) {
      if (combo.GetDroppedState()) {
        combo.ShowDropDown(false);
        return true;
      }
    }
  }
  // Confirmed: the dialog-key processing ends the dialog with the cancel result.
  return !ConfirmQuit();
}

}  // namespace tkr
