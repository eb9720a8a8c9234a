/*
 * Translates between mode numbers and their keys. The position in the table is the mode number, so
 * reordering it changes what a key selects.
 */
#include "cli/mode_keys.h"

#include "cli/arguments.h"

namespace tkr::cli {

const std::array<std::string_view, 8> kModeKeys = {
    "dim-2-button", "on-off-2-button", "dim-1-button", "on-off-1-button",
    "go-to-scene",  "jump-scenes",     "deadman",      "direct-level",
};

// Keys must match exactly, including case. Other text is tried as a number, where 7 passes and 8
// is refused.
std::optional<int> ParseMode(std::string_view text) {
  for (std::size_t mode = 0; mode < kModeKeys.size(); ++mode) {
    if (kModeKeys[mode] == text) return static_cast<int>(mode);
  }
  const std::optional<int> number = ParseNumber(text);
  if (number && *number < static_cast<int>(kModeKeys.size())) return number;
  return std::nullopt;
}

// ModeKeyList(6) gives "6 deadman, 7 direct-level"; 8 or more gives an empty string.
std::string ModeKeyList(int firstMode) {
  std::string list;
  for (std::size_t mode = static_cast<std::size_t>(firstMode); mode < kModeKeys.size(); ++mode) {
    if (!list.empty()) list += ", ";
    list += std::to_string(mode) + " " + std::string(kModeKeys[mode]);
  }
  return list;
}

}  // namespace tkr::cli
