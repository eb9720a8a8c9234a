// Scene lists (one item per scene number, "<prefix> <number>") and the mode
// names a B side offers, in the current language.
#include <string>
#include <vector>

#include "block/mode_rules.h"
#include "i18n/mode_names.h"
#include "platform/list_fill.h"
#include "ui/main_dialog.h"

namespace tkr {

void CTKR20KonfiguratorDlg::FillSceneCombo(win::CComboBox& combo, int firstNumber, const std::wstring& prefix) {
  std::vector<std::wstring> items;
  for (int scene = firstNumber; scene <= kLastSceneNumber; ++scene) items.push_back(prefix + L" " + std::to_wstring(scene));
  win::ReplaceItems(combo, items);
  combo.SetCurSel(0);
}

void CTKR20KonfiguratorDlg::FillSceneListForMode(KeySide side, int mode) {
  if (!HasSceneList(mode)) return;
  const auto language = static_cast<unsigned>(m_languageId);
  FillSceneCombo(m_sceneCombo[Index(side)], FirstSceneNumber(mode),
                 std::wstring(ScenePrefix(language, static_cast<std::size_t>(mode))));
}

std::vector<std::wstring> CTKR20KonfiguratorDlg::ModeNamesFrom(int firstMode) const {
  const ModeNameRow& names = ModeNames(static_cast<unsigned>(m_languageId));
  return {names.begin() + firstMode, names.begin() + kModeCount};
}

}  // namespace tkr
