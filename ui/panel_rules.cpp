// The rules that tie the controls of the key-side panels together.
#include "ui/main_dialog.h"

namespace tkr {

void CTKR20KonfiguratorDlg::ApplyAddressingRule(int /*side*/) {}

void CTKR20KonfiguratorDlg::ApplyModeRuleA(int /*rocker*/) {}

void CTKR20KonfiguratorDlg::ApplyModeRuleB(int /*rocker*/) {}

void CTKR20KonfiguratorDlg::FollowSideA(int /*rocker*/) {}

void CTKR20KonfiguratorDlg::ApplyRockerCount(bool /*oneRocker*/) {}

}  // namespace tkr
