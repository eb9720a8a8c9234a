/*
 * Puts a configuration into words in the chosen language. ConfigLines decodes the block into a
 * panel model, takes the facts of each key side from it and has SideWords turn them into label and
 * text pairs, which it then lays out in aligned columns. The texts come from the language tables,
 * and nothing is kept between calls.
 */
#include "config/config_words.h"

#include <algorithm>
#include <array>

#include "i18n/string_ids.h"
#include "i18n/text_lists.h"

namespace tkr {
namespace {

// A label as the window shows it beside its control, with a colon in any case.
std::string Label(UiLanguage language, unsigned id) {
  std::string label(TextOf(language, id));
  // An empty text stays empty instead of becoming a lone colon.
  if (!label.empty() && label.back() != ':') label += ':';
  return label;
}

std::string TextIn(UiLanguage language, unsigned id) { return std::string(TextOf(language, id)); }

std::string AddressText(const KeySideFacts& facts, UiLanguage language) {
  switch (facts.addressing) {
    case kAddressingAll: return TextIn(language, kStrAddressAll);
    case kAddressingSingle: return TextIn(language, kStrAddressSingle) + " " + std::to_string(facts.device);
    case kAddressingGroup: return TextIn(language, kStrAddressGroup) + " " + std::to_string(facts.group);
    default: return TextIn(language, kStrCliWordNone);
  }
}

// Code points, not bytes: labels hold umlauts.
std::size_t DisplayWidth(const std::string& text) {
  // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): "ä" is C3 A4 and counts as
  // 1.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

std::vector<FieldWords> SideWords(const KeySideFacts& facts, UiLanguage language) {
  // The two early returns carry an empty label, so ConfigLines prints their text straight after
  // the indent.
  if (!facts.inUse) return {{"inUse", "", TextIn(language, kStrCliWordNoMeaning)}};
  if (facts.followsSideA) {
    return {{"follows", "",
             TextIn(language, kStrCliWordFollows) + " " + TextIn(language, kStrKeySideCaptions[Index(PartnerA(facts.side))])}};
  }
  std::vector<FieldWords> fields{
      {"mode", Label(language, kStrModeLabel),
       IsMode(facts.mode) ? ModeNameOf(language, facts.mode) : TextIn(language, kStrCliWordNone)}};
  // The mode decides which fields exist; a scene mode without a selected scene still gets its
  // line, with the word for none.
  if (HasSceneList(facts.mode)) {
    fields.push_back({"scene", Label(language, kStrSceneLabel),
                      facts.sceneNumber != kNoSelection
                          ? ScenePrefixOf(language, facts.mode) + " " + std::to_string(facts.sceneNumber)
                          : TextIn(language, kStrCliWordNone)});
  }
  if (HasDimValue(facts.mode)) {
    fields.push_back({"level", Label(language, kStrDimValueLabel), std::to_string(facts.dimPercent) + "%"});
  }
  fields.push_back({"address", Label(language, kStrDevicesLabel), AddressText(facts, language)});
  return fields;
}

std::string RockersWords(bool oneRocker, UiLanguage language) {
  return TextIn(language, oneRocker ? kStrOneRocker : kStrTwoRockers);
}

std::vector<std::string> ConfigLines(const ConfigBlock& block, UiLanguage language) {
  const PanelModel model = ModelOfBlock(block);
  std::vector<std::string> lines{RockersWords(ShowsOneRocker(model), language)};
  // The widest label of all sides is found before any field is printed, so the texts line up
  // across sides, not just within one.
  std::size_t width = 0;
  std::array<std::vector<FieldWords>, kKeySideCount> fields;
  for (KeySide side : kKeySides) {
    fields[Index(side)] = SideWords(FactsOf(model, side), language);
    for (const FieldWords& field : fields[Index(side)]) width = std::max(width, DisplayWidth(field.label));
  }
  for (KeySide side : kKeySides) {
    lines.push_back(TextIn(language, kStrKeySideCaptions[Index(side)]));
    for (const FieldWords& field : fields[Index(side)]) {
      std::string line = "  ";
      // width is the maximum, so the padding is at least one space. With width 8, "Modus:" takes 6
      // columns and gets 3 spaces.
      if (!field.label.empty()) line += field.label + std::string(width + 1 - DisplayWidth(field.label), ' ');
      lines.push_back(line + field.text);
    }
  }
  return lines;
}

}  // namespace tkr
