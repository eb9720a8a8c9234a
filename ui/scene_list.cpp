// Scene lists (one item per scene number, "<prefix> <number>") and the mode
// names a B side offers, in the current language.
#include "config/mode_rules.h"
#include "i18n/mode_names.h"
#include "ui/main_dialog.h"

namespace tkr {

void CTKR20KonfiguratorDlg::FillSceneCombo(win::CComboBox& combo, int firstNumber, const std::wstring& prefix) {
  combo.ResetContent();
  for (int scene = firstNumber; scene <= kLastSceneNumber; ++scene) {
    combo.AddString(prefix + L" " + std::to_wstring(scene));
  }
  combo.SetCurSel(0);
}

void CTKR20KonfiguratorDlg::FillSceneListForMode(KeySide side, int mode) {
  if (!HasSceneList(mode)) return;
  const auto language = static_cast<unsigned>(m_languageId);
  FillSceneCombo(m_sceneCombo[Index(side)], FirstSceneNumber(mode),
                 std::wstring(ScenePrefix(language, static_cast<std::size_t>(mode))));
}

void CTKR20KonfiguratorDlg::AppendSideBModeNames(const win::CComboBox& list) const {
  const ModeNameRow& names = ModeNames(static_cast<unsigned>(m_languageId));
  for (int mode = kFirstSideBMode; mode < kModeCount; ++mode) list.AddString(std::wstring(names[mode]));
}

}  // namespace tkr
