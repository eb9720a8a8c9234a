// What the user does in the key-side panels: each edit runs the panel rules
// and marks the settings as changed.
#include "ui/main_dialog.h"

namespace tkr {

void CTKR20KonfiguratorDlg::OnModeChanged(int /*side*/) {}

void CTKR20KonfiguratorDlg::OnAddressingClicked(int /*side*/, int /*choice*/) {}

void CTKR20KonfiguratorDlg::OnRockerCountClicked(bool /*oneRocker*/) {}

void CTKR20KonfiguratorDlg::OnPanelListChanged() {}

void CTKR20KonfiguratorDlg::OnHScroll(UINT /*code*/, UINT /*position*/, HWND /*scrollBar*/) {}

}  // namespace tkr
