// The switch work of the commissioning window: writing the selected
// location, the automatic station, the audit. Not yet here: the buttons do
// nothing, and closing never has a run to stop.
#include "ui/commissioning/commissioning_dialog.h"

namespace tkr {

void CCommissioningDlg::OnWriteSelected() {}

void CCommissioningDlg::OnAutomatic() {}

void CCommissioningDlg::OnAudit() {}

bool CCommissioningDlg::ConfirmCloseWhileRunning() { return true; }

}  // namespace tkr
