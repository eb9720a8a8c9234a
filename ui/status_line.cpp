// The status line at the bottom left and the unsaved-changes flag, set together.
#include "i18n/string_ids.h"
#include "ui/main_dialog.h"
#include "ui/resource.h"

namespace tkr {

void CTKR20KonfiguratorDlg::ShowStatus(StatusKind kind) {
  m_settingsChanged = kind == StatusKind::ChangesMade ? 1 : 0;
  m_status = kind;
  DrawStatus();
}

void CTKR20KonfiguratorDlg::DrawStatus() {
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
