// The set syntax, "[SIDE] FIELD=VALUE...", applied to a block by the panel
// rules: what tkr20 set does to a file and what a plan's setting cells do to
// their base block. A refusal is a text of the shared tables and its
// arguments, so each front end says it in its user's language.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "block/config_block.h"
#include "block/key_side.h"
#include "i18n/text_table.h"

namespace tkr {

// The fields in the order they are applied: the rocker count and the mode
// first, since they decide what the others may be.
inline constexpr std::array<std::string_view, 5> kSettingFields = {"rockers", "mode", "scene", "level", "address"};

struct SettingEdit {
  std::optional<KeySide> side;
  std::map<std::string, std::string, std::less<>> values;  // field -> value
};

struct SettingRefusal {
  unsigned text = 0;               // i18n/string_ids.h; its "%s" places take `args` in order
  std::vector<std::string> args;
  bool syntax = false;  // the words are no edit at all, rather than a value refused
};

// "[SIDE] FIELD=VALUE..." as separate words; `needsSide` false allows fields
// of a side without the side named (a plan's side column names it).
std::variant<SettingEdit, SettingRefusal> ParseSettingEdit(const std::vector<std::string>& words,
                                                           bool needsSide = true);

// Splits a cell's text at blanks into words for ParseSettingEdit.
std::vector<std::string> SettingWords(std::string_view text);

// The edit over `block`: only the bytes of the side named (and, for an A
// side, of its B side) and, with rockers=, the rocker byte are re-encoded.
std::variant<ConfigBlock, SettingRefusal> ApplySettingEdit(const ConfigBlock& block, const SettingEdit& edit);

// The refusal in `language`.
std::string SettingRefusalText(const SettingRefusal& refusal, UiLanguage language);

}  // namespace tkr
