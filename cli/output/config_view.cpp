#include "cli/output/config_view.h"

#include "cli/arguments.h"
#include "cli/mode_keys.h"
#include "cli/output/cli_texts.h"
#include "device/hex_text.h"
#include "i18n/string_ids.h"

namespace tkr::cli {
namespace {

using nlohmann::json;

// A label as the window shows it beside its control, with a colon in any case.
std::string Label(UiLanguage language, unsigned id) {
  std::string label(TextOf(language, id));
  if (!label.empty() && label.back() != ':') label += ':';
  return label;
}

std::string Caption(UiLanguage language, KeySide side) {
  return std::string(TextOf(language, kStrKeySideCaptions[Index(side)]));
}

ViewField ModeField(const KeySideFacts& facts, UiLanguage language, const std::string& scope) {
  const bool known = IsMode(facts.mode);
  return {scope, "mode", Label(language, kStrModeLabel),
          known ? ModeNameOf(language, facts.mode) : std::string(TextsOf(language).none),
          known ? json(kModeKeys[static_cast<std::size_t>(facts.mode)]) : json(nullptr)};
}

ViewField SceneField(const KeySideFacts& facts, UiLanguage language, const std::string& scope) {
  const bool known = facts.sceneNumber != kNoSelection;
  return {scope, "scene", Label(language, kStrSceneLabel),
          known ? ScenePrefixOf(language, facts.mode) + " " + std::to_string(facts.sceneNumber)
                : std::string(TextsOf(language).none),
          known ? json(facts.sceneNumber) : json(nullptr)};
}

ViewField LevelField(const KeySideFacts& facts, UiLanguage language, const std::string& scope) {
  return {scope, "level", Label(language, kStrDimValueLabel), std::to_string(facts.dimPercent) + "%",
          json(facts.dimPercent)};
}

ViewField AddressField(const KeySideFacts& facts, UiLanguage language, const std::string& scope) {
  ViewField field{scope, "address", Label(language, kStrDevicesLabel), {}, {}};
  switch (facts.addressing) {
    case kAddressingAll:
      field.text = TextOf(language, kStrAddressAll);
      field.value = "all";
      break;
    case kAddressingSingle:
      field.text = std::string(TextOf(language, kStrAddressSingle)) + " " + std::to_string(facts.device);
      field.value = "device:" + std::to_string(facts.device);
      break;
    case kAddressingGroup:
      field.text = std::string(TextOf(language, kStrAddressGroup)) + " " + std::to_string(facts.group);
      field.value = "group:" + std::to_string(facts.group);
      break;
    default:
      field.text = TextsOf(language).none;
      field.value = nullptr;
  }
  return field;
}

ViewField ByteField(std::string scope, std::string key, std::string_view label, std::uint8_t value) {
  const std::string hex = HexNumber(value, 2);
  return {std::move(scope), std::move(key), std::string(label) + ":", hex, hex};
}

}  // namespace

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
  const CliTexts& texts = TextsOf(language);
  if (!facts.inUse) return {{scope, "inUse", "", std::string(texts.noMeaning), false}};
  if (facts.followsSideA) {
    const KeySide sideA = PartnerA(facts.side);
    return {{scope, "follows", "", std::string(texts.follows) + " " + Caption(language, sideA),
             std::string(KeySideName(sideA))}};
  }
  std::vector<ViewField> fields{ModeField(facts, language, scope)};
  if (HasSceneList(facts.mode)) fields.push_back(SceneField(facts, language, scope));
  if (HasDimValue(facts.mode)) fields.push_back(LevelField(facts, language, scope));
  fields.push_back(AddressField(facts, language, scope));
  return fields;
}

ViewField RockersField(const ConfigView& view, UiLanguage language) {
  const int count = view.oneRocker ? 1 : 2;
  return {"", "rockers", std::string(TextsOf(language).rockersField) + ":",
          std::string(TextOf(language, view.oneRocker ? kStrOneRocker : kStrTwoRockers)), count};
}

std::vector<ViewField> SideByteFields(const ConfigBlock& block, KeySide side, UiLanguage language) {
  const std::string scope(KeySideName(side));
  const CliTexts& texts = TextsOf(language);
  return {ByteField(scope, "addressByte", texts.addressByte, block[AddressByteIndex(Index(side))]),
          ByteField(scope, "functionByte", texts.functionByte, block[FunctionByteIndex(Index(side))])};
}

std::vector<ViewField> CarriedSlotFields(const ConfigBlock& block, UiLanguage language) {
  const CliTexts& texts = TextsOf(language);
  std::vector<ViewField> fields;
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
