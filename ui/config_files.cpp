// Saving the configuration block to a ".tkr" file and opening one.
#include "ui/main_dialog.h"

namespace tkr {

void CTKR20KonfiguratorDlg::OnSaveConfiguration() {}

void CTKR20KonfiguratorDlg::OnOpenConfiguration() {}

}  // namespace tkr
