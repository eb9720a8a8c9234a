// The texts of the scene lists (one item per scene number, "<prefix>
// <number>") and of the mode lists, in the current language.
#include <string>
#include <vector>

#include "block/mode_rules.h"
#include "i18n/mode_names.h"
#include "i18n/wide_text.h"
#include "ui/main_dialog.h"

namespace tkr {

std::vector<std::wstring> CTKR20KonfiguratorDlg::SceneListItems(int mode) const {
  const std::wstring prefix(ScenePrefix(LanguageIdOf(m_language), static_cast<std::size_t>(mode)));
  std::vector<std::wstring> items;
  for (int scene = FirstSceneNumber(mode); scene <= kLastSceneNumber; ++scene) {
    items.push_back(prefix + L" " + WideNumber(scene));
  }
  return items;
}

std::vector<std::wstring> CTKR20KonfiguratorDlg::ModeNamesFrom(int firstMode) const {
  const ModeNameRow& names = ModeNames(LanguageIdOf(m_language));
  return {names.begin() + firstMode, names.begin() + kModeCount};
}

}  // namespace tkr
