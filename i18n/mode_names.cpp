/*
 * Holds the German and English names of the modes and picks the words that stand before a scene
 * list's items.
 */
#include "i18n/mode_names.h"

#include "block/mode_rules.h"

namespace tkr {

const std::array<ModeNameRow, 2> g_modeNames = {{
    {L"DIMMEN 2-Tast-Bedienung", L"EIN/AUS 2-Tast-Bedienung", L"DIMMEN 1-Tast-Bedienung",
     L"EIN/AUS 1-Tast-Bedienung", L"SZENE aufrufen", L"SPRINGE durch Szenen",
     L"TOTMANN 1-Tast-Bedienung", L"Fester Dimmwert"},
    {L"DIMMING 2-Button-Operation", L"ON/OFF 2-Button-Operation", L"DIMMING 1-Button-Operation",
     L"ON/OFF 1-Button-Operation", L"GO to scene", L"JUMP through scenes",
     L"DEADMAN 1-Button-Operation", L"OUTPUT set value"},
}};

const std::array<ScenePrefixRow, 2> g_scenePrefixes = {{
    {L"Gehe zu", L"Von 0 bis"},
    {L"Go to", L"From 0 to"},
}};

std::wstring_view ScenePrefix(unsigned languageId, std::size_t mode) {
  if (mode >= kModeCount || !HasSceneList(static_cast<int>(mode))) return {};
  // The check above keeps the column in range: modes 4 and 5 give 0 and 1, while a lower mode
  // would wrap the unsigned subtraction.
  return g_scenePrefixes[LanguageRow(languageId)][mode - kModeSceneRecall];
}

}  // namespace tkr
