/*
 * Turns a configuration block into values that people and programs can read. ViewOf decodes the
 * block into a panel model and keeps the raw block beside the facts taken from that model. The
 * field builders then pair a label and text in the chosen language with a key and a JSON value
 * that do not depend on it. SideFields works from the decoded facts, while the byte fields read
 * the block directly and so can show a difference the facts leave out.
 */
#include "cli/output/config_view.h"

#include "cli/arguments.h"
#include "cli/mode_keys.h"
#include "cli/output/cli_texts.h"
#include "config/config_words.h"
#include "device/hex_text.h"
#include "i18n/string_ids.h"

namespace tkr::cli {
namespace {

using nlohmann::json;

// The JSON value of a side's field: language-free, for --json and diff.
json ValueOf(const std::string& key, const KeySideFacts& facts) {
  if (key == "inUse") return false;
  if (key == "follows") return std::string(KeySideName(PartnerA(facts.side)));
  // IsMode is asked first because the mode's number indexes kModeKeys; an unknown mode becomes
  // null instead of a read past the table.
  if (key == "mode") return IsMode(facts.mode) ? json(kModeKeys[static_cast<std::size_t>(facts.mode)]) : json(nullptr);
  if (key == "scene") return facts.sceneNumber != kNoSelection ? json(facts.sceneNumber) : json(nullptr);
  if (key == "level") return facts.dimPercent;
  // Reached by any key not tested above, so a new key from SideWords needs its own line or it
  // would get the address as its value. A single address with device 12 gives "device:12".
  switch (facts.addressing) {
    case kAddressingAll: return "all";
    case kAddressingSingle: return "device:" + std::to_string(facts.device);
    case kAddressingGroup: return "group:" + std::to_string(facts.group);
    default: return nullptr;
  }
}

ViewField ByteField(std::string scope, std::string key, std::string_view label, std::uint8_t value) {
  const std::string hex = HexNumber(value, 2);
  return {std::move(scope), std::move(key), std::string(label) + ":", hex, hex};
}

}  // namespace

// rfind from position 0 can match at the very start and nowhere else, which makes it a prefix
// test. "slot 5" leaves "5" to follow the translated word; "2A" and "" come back unchanged.
std::string ScopeText(const std::string& scope, UiLanguage language) {
  constexpr std::string_view kSlot = "slot ";
  if (scope.rfind(kSlot, 0) == 0) return std::string(TextsOf(language).slot) + " " + scope.substr(kSlot.size());
  return scope;
}

ConfigView ViewOf(const ConfigBlock& block) {
  const PanelModel model = ModelOfBlock(block);
  ConfigView view;
  view.block = block;
  view.oneRocker = ShowsOneRocker(model);
  for (KeySide side : kKeySides) view.sides[Index(side)] = FactsOf(model, side);
  return view;
}

std::vector<ViewField> SideFields(const KeySideFacts& facts, UiLanguage language) {
  const std::string scope(KeySideName(facts.side));
  std::vector<ViewField> fields;
  for (FieldWords& words : SideWords(facts, language)) {
    // Label and text are moved out of the list, but the key is not, because ValueOf still reads it
    // later in the same initializer.
    fields.push_back({scope, words.key, std::move(words.label), std::move(words.text), ValueOf(words.key, facts)});
  }
  return fields;
}

ViewField RockersField(const ConfigView& view, UiLanguage language) {
  // The JSON value is the number 1 or 2, while the text is worded in the language.
  const int count = view.oneRocker ? 1 : 2;
  return {"", "rockers", std::string(TextsOf(language).rockersField) + ":", RockersWords(view.oneRocker, language),
          count};
}

std::vector<ViewField> SideByteFields(const ConfigBlock& block, KeySide side, UiLanguage language) {
  const std::string scope(KeySideName(side));
  const CliTexts& texts = TextsOf(language);
  // A key side's index is also its slot number, so the same index functions serve here and for the
  // carried slots.
  return {ByteField(scope, "addressByte", texts.addressByte, block[AddressByteIndex(Index(side))]),
          ByteField(scope, "functionByte", texts.functionByte, block[FunctionByteIndex(Index(side))])};
}

std::vector<ViewField> CarriedSlotFields(const ConfigBlock& block, UiLanguage language) {
  const CliTexts& texts = TextsOf(language);
  std::vector<ViewField> fields;
  // Starts behind the slots of the key sides. The scope carries the slot's zero-based index, so
  // the first one is "slot 4", and each slot adds its address byte before its function byte.
  for (std::size_t slot = kKeySideCount; slot < kSlotCount; ++slot) {
    const std::string scope = "slot " + std::to_string(slot);
    fields.push_back(ByteField(scope, "addressByte", texts.addressByte, block[AddressByteIndex(slot)]));
    fields.push_back(ByteField(scope, "functionByte", texts.functionByte, block[FunctionByteIndex(slot)]));
  }
  return fields;
}

ViewField RockerByteField(const ConfigBlock& block, UiLanguage language) {
  return ByteField("", "rockerByte", TextsOf(language).rockerByte, block[kRockerByteIndex]);
}

}  // namespace tkr::cli
