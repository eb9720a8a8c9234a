// A configuration as tkr20 presents it: the block, the rocker count and what
// each key side does, as the window's panels would show the block.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/panel_model.h"
#include "i18n/text_table.h"

namespace tkr::cli {

struct ConfigView {
  ConfigBlock block{};
  bool oneRocker = false;
  std::array<KeySideFacts, kKeySideCount> sides{};
};

ConfigView ViewOf(const ConfigBlock& block);

// One value a person reads, with its language-free key and JSON value.
struct ViewField {
  std::string scope;  // "" for the whole switch, "1A".."2B", or "slot 4".."slot 15"
  std::string key;    // rockers, inUse, follows, mode, scene, level, address, addressByte, functionByte, rockerByte
  std::string label;  // in the chosen language
  std::string text;
  nlohmann::json value;
};

// What show prints for one side, in order: inUse (only when not in use),
// follows (a B side that follows its A side), or mode, scene or level as the
// mode has them, and address.
std::vector<ViewField> SideFields(const KeySideFacts& facts, UiLanguage language);
ViewField RockersField(const ConfigView& view, UiLanguage language);

// The raw bytes, which diff falls back on where the fields agree.
std::vector<ViewField> SideByteFields(const ConfigBlock& block, KeySide side, UiLanguage language);
std::vector<ViewField> CarriedSlotFields(const ConfigBlock& block, UiLanguage language);
ViewField RockerByteField(const ConfigBlock& block, UiLanguage language);

// A field's scope for a person: "2A", or "Platz 5" / "slot 5".
std::string ScopeText(const std::string& scope, UiLanguage language);

}  // namespace tkr::cli
