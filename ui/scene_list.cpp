// Scene lists: one item per scene number, "<prefix> <number>".
#include "ui/main_dialog.h"

namespace tkr {

void CTKR20KonfiguratorDlg::FillSceneCombo(win::CComboBox& combo, int firstNumber, const std::wstring& prefix) {
  constexpr int kLastScene = 15;
  combo.ResetContent();
  for (int scene = firstNumber; scene <= kLastScene; ++scene) combo.AddString(prefix + L" " + std::to_wstring(scene));
  combo.SetCurSel(0);
}

}  // namespace tkr
