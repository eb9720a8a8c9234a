/*
 * Turns small command-line values into text and back. The parsers accept a text only as a whole
 * and answer nullopt for the rest, so callers word their own error messages; both number parsers
 * share one strict helper.
 */
#include "cli/arguments.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>

namespace tkr::cli {
namespace {

std::optional<unsigned> ParseUnsigned(std::string_view text, int base) {
  unsigned value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, base);
  // from_chars stops at the first foreign character, so "12x" is caught by stop != end; signs and
  // leading blanks fail too.
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

std::string FormatHex(std::uint32_t value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%0*X", digits, static_cast<unsigned>(value));
  return text;
}

std::string FormatAddress(std::uint8_t address) { return FormatHex(address, 2); }

std::optional<std::uint8_t> ParseAddress(std::string_view text) {
  std::optional<unsigned> value;
  // A bare "0x" takes the decimal branch, which stops at the x and refuses it.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    value = ParseUnsigned(text.substr(2), 16);
  } else {
    value = ParseUnsigned(text, 10);
  }
  if (!value || *value < 2 || *value > 254 || *value % 2 != 0) return std::nullopt;
  return static_cast<std::uint8_t>(*value);
}

std::optional<int> ParseNumber(std::string_view text) {
  // Nine digits reach at most 999999999, so the cast to int cannot overflow.
  const std::optional<unsigned> value = text.size() <= 9 ? ParseUnsigned(text, 10) : std::nullopt;
  if (!value) return std::nullopt;
  return static_cast<int>(*value);
}

std::optional<KeySide> ParseKeySide(std::string_view text) {
  if (text.size() != 2) return std::nullopt;
  const std::string upper{text[0], static_cast<char>(std::toupper(static_cast<unsigned char>(text[1])))};
  for (KeySide side : kKeySides) {
    if (KeySideName(side) == upper) return side;
  }
  return std::nullopt;
}

}  // namespace tkr::cli
