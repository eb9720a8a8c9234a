// Scene lists (one item per scene number, "<prefix> <number>") and the mode
// names a B side offers, in the current language.
#include "config/key_side_codec.h"
#include "i18n/mode_names.h"
#include "ui/main_dialog.h"

namespace tkr {

void CTKR20KonfiguratorDlg::FillSceneCombo(win::CComboBox& combo, int firstNumber, const std::wstring& prefix) {
  constexpr int kLastScene = 15;
  combo.ResetContent();
  for (int scene = firstNumber; scene <= kLastScene; ++scene) combo.AddString(prefix + L" " + std::to_wstring(scene));
  combo.SetCurSel(0);
}

void CTKR20KonfiguratorDlg::FillSceneListForMode(int side, int mode) {
  if (mode != kModeSceneRecall && mode != kModeSceneRange) return;
  // Mode 4 recalls scenes 0..15; mode 5 steps through 0..N with N from 1.
  const int firstNumber = mode == kModeSceneRange ? 1 : 0;
  const auto language = static_cast<unsigned>(m_languageId);
  FillSceneCombo(m_sceneCombo[side], firstNumber,
                 std::wstring(ScenePrefix(language, static_cast<std::size_t>(mode))));
}

void CTKR20KonfiguratorDlg::AppendSideBModeNames(const win::CComboBox& list) const {
  const ModeNameRow& names = ModeNames(static_cast<unsigned>(m_languageId));
  for (int mode = kFirstSideBMode; mode < kModeCount; ++mode) list.AddString(std::wstring(names[mode]));
}

}  // namespace tkr
