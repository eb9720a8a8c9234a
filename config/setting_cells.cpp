/*
 * Shows the block as a panel model, takes each side's facts from it and writes them as words of
 * the set syntax, in the order mode, scene, level, address.
 */
#include "config/setting_cells.h"

#include "config/mode_keys.h"
#include "config/panel_model.h"

namespace tkr {

namespace {

std::string AddressWords(const KeySideFacts& facts) {
  switch (facts.addressing) {
    case kAddressingAll: return "address=all";
    case kAddressingSingle: return "address=device:" + std::to_string(facts.device);
    case kAddressingGroup: return "address=group:" + std::to_string(facts.group);
    // No radio stands for this value; the empty word is dropped by `add` in SideWords, so the side
    // gets no address field.
    default: return {};
  }
}

std::string SideWords(const KeySideFacts& facts) {
  if (!facts.inUse || facts.followsSideA) return {};
  std::string words;
  const auto add = [&words](const std::string& word) {
    if (!word.empty()) words += (words.empty() ? "" : " ") + word;
  };
  if (IsMode(facts.mode)) add("mode=" + std::string(kModeKeys[static_cast<std::size_t>(facts.mode)]));
  // A scene mode can still lack a selection, when its list cannot show the block's scene; the
  // field is then left out.
  if (HasSceneList(facts.mode) && facts.sceneNumber != kNoSelection) add("scene=" + std::to_string(facts.sceneNumber));
  if (HasDimValue(facts.mode)) add("level=" + std::to_string(facts.dimPercent));
  add(AddressWords(facts));
  return words;
}

}  // namespace

SettingCells SettingCellsOf(const ConfigBlock& block) {
  const PanelModel model = ModelOfBlock(block);
  SettingCells cells;
  cells.rockers = ShowsOneRocker(model) ? 1 : 2;
  for (KeySide side : kKeySides) cells.sides[Index(side)] = SideWords(FactsOf(model, side));
  return cells;
}

}  // namespace tkr
