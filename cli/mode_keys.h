// The language-free names of the eight modes, for set's arguments and the
// JSON output; indexed by mode number.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tkr::cli {

extern const std::array<std::string_view, 8> kModeKeys;

// A mode key or a mode number 0..7; nullopt for anything else.
std::optional<int> ParseMode(std::string_view text);

// "0 dim-2-button, 1 on-off-2-button, ..." from `firstMode` on.
std::string ModeKeyList(int firstMode = 0);

}  // namespace tkr::cli
