// The status line at the bottom left and the unsaved-changes flag, set together.
#include "i18n/string_ids.h"
#include "ui/main_dialog.h"
#include "ui/resource.h"

namespace tkr {

void CTKR20KonfiguratorDlg::ShowStatus(int kind, int text, int settingsChanged) {
  m_settingsChanged = settingsChanged;
  HICON icon = nullptr;
  std::wstring message;
  switch (kind) {
    case StatusSuccess:
    case StatusError:
      icon = kind == StatusSuccess ? m_hIconStatusOk : m_hIconStatusError;
      if (text == StatusTextRead) message = LocalText(kStrStatusDataRead);
      if (text == StatusTextTransmitted) message = LocalText(kStrStatusDataTransmitted);
      break;
    case StatusChanged:
      icon = m_hIconStatusChanged;
      message = LocalText(kStrStatusChangesMade);
      break;
    default:  // StatusHidden: nothing left behind for the next kind to show
      ShowDlgItem(IDC_STATUS_ICON, false);
      m_statusIcon.SetIcon(nullptr);
      ShowDlgItem(IDC_STATUS_TEXT, false);
      SetDlgItemText(IDC_STATUS_TEXT, L"");
      return;
  }
  ShowDlgItem(IDC_STATUS_ICON, true);
  m_statusIcon.SetIcon(icon);
  ShowDlgItem(IDC_STATUS_TEXT, true);
  SetDlgItemText(IDC_STATUS_TEXT, message);
}

}  // namespace tkr
