#include "config/mode_keys.h"

#include <cctype>
#include <charconv>

namespace tkr {

const std::array<std::string_view, 8> kModeKeys = {
    "dim-2-button", "on-off-2-button", "dim-1-button", "on-off-1-button",
    "go-to-scene",  "jump-scenes",     "deadman",      "direct-level",
};

std::optional<int> ParseDecimal(std::string_view text) {
  if (text.empty() || text.size() > 9) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text[0] == '-') return std::nullopt;
  return value;
}

std::optional<std::uint8_t> ParseBusAddress(std::string_view text) {
  unsigned value = 0;
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.remove_prefix(2);
    base = 16;
  }
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < 2 || value > 254 || value % 2 != 0) return std::nullopt;
  return static_cast<std::uint8_t>(value);
}

std::string FormatBusAddress(std::uint8_t address) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  return std::string("0x") + kDigits[address >> 4] + kDigits[address & 0xF];
}

std::optional<KeySide> ParseKeySide(std::string_view text) {
  if (text.size() != 2) return std::nullopt;
  const std::string upper{text[0], static_cast<char>(std::toupper(static_cast<unsigned char>(text[1])))};
  for (KeySide side : kKeySides) {
    if (KeySideName(side) == upper) return side;
  }
  return std::nullopt;
}

std::optional<int> ParseMode(std::string_view text) {
  for (std::size_t mode = 0; mode < kModeKeys.size(); ++mode) {
    if (kModeKeys[mode] == text) return static_cast<int>(mode);
  }
  const std::optional<int> number = ParseDecimal(text);
  if (number && *number < static_cast<int>(kModeKeys.size())) return number;
  return std::nullopt;
}

std::string ModeKeyList(int firstMode) {
  std::string list;
  for (std::size_t mode = static_cast<std::size_t>(firstMode); mode < kModeKeys.size(); ++mode) {
    if (!list.empty()) list += ", ";
    // Appended piece by piece: GCC 12 misreads a chain of + as an overlapping copy.
    list += std::to_string(mode);
    list += ' ';
    list += kModeKeys[mode];
  }
  return list;
}

}  // namespace tkr
