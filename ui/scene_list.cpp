// Scene lists (one item per scene number, "<prefix> <number>") and the mode
// names a B side offers, in the current language.
#include <string>
#include <vector>

#include "config/mode_rules.h"
#include "i18n/mode_names.h"
#include "platform/list_fill.h"
#include "ui/main_dialog.h"

namespace tkr {

// A list that already holds these items is only set back to the first: the
// items follow from the first one and the count, and refilling a list costs
// more than asking it.
void CTKR20KonfiguratorDlg::FillSceneCombo(win::CComboBox& combo, int firstNumber, const std::wstring& prefix) {
  std::vector<std::wstring> items;
  for (int scene = firstNumber; scene <= kLastSceneNumber; ++scene) items.push_back(prefix + L" " + std::to_wstring(scene));
  if (combo.GetCount() != static_cast<int>(items.size()) || combo.GetLBText(0) != items.front()) {
    combo.ResetContent();
    const win::CComboBox* const lists[] = {&combo};
    win::AppendToLists(lists, items);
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
