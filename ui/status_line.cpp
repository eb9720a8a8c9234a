// The status line at the bottom left and the unsaved-changes flag, set
// together; after a failed connect or read-out the line offers the hardware
// check.
#include "i18n/string_ids.h"
#include "ui/main_dialog.h"
#include "ui/resource.h"

namespace tkr {

void CTKR20KonfiguratorDlg::ShowStatus(StatusKind kind) {
  m_settingsChanged = kind == StatusKind::ChangesMade ? 1 : 0;
  m_status = kind;
  m_checkOffer = CheckOffer::None;
  DrawStatus();
}

void CTKR20KonfiguratorDlg::OfferHardwareCheck(CheckOffer offer) {
  m_checkOffer = offer;
  DrawStatus();
}

// Posted, not called: the link's notification ends before the check's
// window takes over.
void CTKR20KonfiguratorDlg::OnCheckOfferClicked() {
  ::PostMessageW(m_hWnd, WM_COMMAND, MAKEWPARAM(ID_HELP_CHECK_HARDWARE, 0), 0);
}

void CTKR20KonfiguratorDlg::DrawStatus() {
  const bool offered = m_checkOffer != CheckOffer::None;
  ShowDlgItem(IDC_CHECK_OFFER, offered);
  if (offered) {  // in the status text's place, with the error icon
    SetDlgItemText(IDC_CHECK_OFFER, LocalText(CheckOfferTextId()));
    ShowDlgItem(IDC_STATUS_TEXT, false);
    ShowDlgItem(IDC_STATUS_ICON, true);
    m_statusIcon.SetIcon(m_hIconStatusError);
    return;
  }
  if (m_status == StatusKind::Hidden) {  // nothing left behind for the next kind to show
    ShowDlgItem(IDC_STATUS_ICON, false);
    m_statusIcon.SetIcon(nullptr);
    ShowDlgItem(IDC_STATUS_TEXT, false);
    SetDlgItemText(IDC_STATUS_TEXT, L"");
    return;
  }
  ShowDlgItem(IDC_STATUS_ICON, true);
  m_statusIcon.SetIcon(m_status == StatusKind::ChangesMade ? m_hIconStatusChanged : m_hIconStatusOk);
  ShowDlgItem(IDC_STATUS_TEXT, true);
  SetDlgItemText(IDC_STATUS_TEXT, LocalText(StatusTextId()));
}

unsigned CTKR20KonfiguratorDlg::CheckOfferTextId() const {
  return m_checkOffer == CheckOffer::AfterReadOut ? kStrCheckOfferReadOut : kStrCheckOfferConnect;
}

// A hidden line holds the text of a read-out in its hidden control, as the
// window's start leaves it.
unsigned CTKR20KonfiguratorDlg::StatusTextId() const {
  switch (m_status) {
    case StatusKind::DataTransmitted:
      return kStrStatusDataTransmitted;
    case StatusKind::ChangesMade:
      return kStrStatusChangesMade;
    default:
      return kStrStatusDataRead;
  }
}

}  // namespace tkr
