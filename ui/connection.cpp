// Connecting to the dongle and the wall switch, disconnecting, and the three
// ways of quitting (close box, "Beenden", Escape).
#include "device/i2c_transport.h"
#include "device/switch_link.h"
#include "i18n/string_ids.h"
#include "platform/redraw_suspension.h"
#include "platform/step_trace.h"
#include "ui/main_dialog.h"
#include "ui/resource.h"

namespace tkr {

namespace {

// Outside the panels, what a connection makes usable and a disconnect takes away.
constexpr int kConnectionButtons[] = {IDC_DISCONNECT, IDC_READ_OUT, IDC_TRANSMIT, IDC_TWO_ROCKERS, IDC_ONE_ROCKER};

constexpr UINT kFileMenuItems[] = {ID_FILE_OPEN_CONFIGURATION, ID_FILE_SAVE_CONFIGURATION, ID_FILE_SAVE_REPORT};

}  // namespace

void CTKR20KonfiguratorDlg::OnBnClickedConnect() {
  m_switchConnected = false;
  const LinkStep opened = OpenLinkDongle(m_kit, m_dongle);
  // A dongle that refused I2C mode still counts as found: the switch search
  // that follows tells.
  if (opened.problem == LinkProblem::kNoDongle || opened.problem == LinkProblem::kWrongProduct) {
    OfferHardwareCheck(CheckOffer::AfterConnect);
    LocalMessageBox(kStrNoDongleFound, kStrWarningCaption, MB_OK | MB_ICONERROR);
    return;
  }
  win::trace::Step("connect: dongle opened, I2C mode");
  m_dongleIcon.SetIcon(m_hIconOk);
  win::trace::Step("connect: dongle icon");

  const LinkStep connected = ConnectTkr20(m_kit, m_dongle);
  m_switchAddress = connected.address;
  win::trace::Step("connect: address scan, type");
  if (!connected) {
    OfferHardwareCheck(CheckOffer::AfterConnect);
    LocalMessageBox(kStrNoWallSwitchFound, kStrWarningCaption, MB_OK | MB_ICONERROR);
    m_switchIcon.SetIcon(m_hIconFailed);
    return;
  }
  m_switchIcon.SetIcon(m_hIconOk);
  m_switchConnected = true;
  win::trace::Step("connect: switch icon");

  // One repaint for the connection and the read-out (hiding a window for a
  // refill costs as much as the refill).
  const win::RedrawSuspension repaintOnce(m_hWnd);
  ShowSwitchConnected();
  OnBnClickedReadOut();
}

// The connection makes the A sides' choices usable (the read-out's end shows
// them); the rest of the panels follow the read-out and the panel rules.
// Runs within the connect's hidden refill.
void CTKR20KonfiguratorDlg::ShowSwitchConnected() {
  for (int id : kConnectionButtons) EnableDlgItem(id, true);
  MoveFocusOffDisabled(IDC_CONNECT, IDC_DISCONNECT);
  EnableDlgItem(IDC_CONNECT, false);
  // Not a user's choice: the rocker radios start over, the read-out sets them.
  m_panels.oneRocker = 0;
  m_panelsLook = PanelsLook::Connected;
  UpdateFileMenuItems();
  win::trace::Step("connect: controls enabled, file menu");
}

void CTKR20KonfiguratorDlg::OnBnClickedDisconnect() { Disconnect(); }

bool CTKR20KonfiguratorDlg::Disconnect() {
  if (m_settingsChanged == 1 && LocalMessageBox(kStrDisconnectQuestion, kStrDisconnectCaption,
                                                MB_OKCANCEL | MB_ICONINFORMATION) != IDOK) {
    return false;
  }
  ShowStatus(StatusKind::Hidden);
  m_switchConnected = false;
  UpdateFileMenuItems();

  EnableDlgItem(IDC_CONNECT, true);
  MoveFocusOffDisabled(IDC_DISCONNECT, IDC_CONNECT);
  for (int id : kConnectionButtons) EnableDlgItem(id, false);

  m_dongleIcon.SetIcon(m_hIconFailed);
  m_switchIcon.SetIcon(m_hIconFailed);
  ResetSelections(m_panels);
  m_panelsLook = PanelsLook::Idle;
  ShowPanels();

  CloseDongle(m_kit, m_dongle);
  return true;
}

// A dongle opened by a connect that found no switch is let go of as well:
// the window that follows needs it for itself.
bool CTKR20KonfiguratorDlg::DisconnectForOwnWindow() {
  if (m_dongle == nullptr && !m_switchConnected) return true;
  return Disconnect();
}

// Inactive, not greyed: the items look as the menu resources draw them.
void CTKR20KonfiguratorDlg::UpdateFileMenuItems() {
  HMENU fileMenu = m_menu.GetSubMenu(0);
  for (UINT item : kFileMenuItems) {
    ::EnableMenuItem(fileMenu, item, MF_BYCOMMAND | (m_switchConnected ? MF_ENABLED : MF_DISABLED));
  }
}

// A button about to be disabled while it has the focus would leave the
// keyboard with nowhere to go; its counterpart takes over.
void CTKR20KonfiguratorDlg::MoveFocusOffDisabled(int leaving, int taking) {
  if (::GetFocus() != GetDlgItem(leaving)) return;
  SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(taking)), TRUE);
}

bool CTKR20KonfiguratorDlg::ConfirmQuit() {
  if (m_settingsChanged == 1 &&
      LocalMessageBox(kStrExitQuestion, kStrExitCaption, MB_OKCANCEL | MB_ICONINFORMATION) != IDOK) {
    return false;
  }
  CloseDongle(m_kit, m_dongle);
  m_switchConnected = false;
  return true;
}

// Confirmed: the default close handling ends the dialog with the cancel result.
bool CTKR20KonfiguratorDlg::OnClose() { return !ConfirmQuit(); }

void CTKR20KonfiguratorDlg::OnMenuExit() {
  if (ConfirmQuit()) EndDialog(0);
}

bool CTKR20KonfiguratorDlg::OnEscapeKey(MSG* message) {
  // Only a key meant for this dialog; other windows of the thread keep theirs.
  if (message->hwnd != m_hWnd && !::IsChild(m_hWnd, message->hwnd)) return false;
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
