/*
 * Formats numbers and bytes as hex text with upper-case digits.
 */
#include "device/hex_text.h"

#include <cstdio>

namespace tkr {

// The width is a minimum: value 3 with 4 digits gives "0x0003", while a wider value keeps its
// extra digits.
std::string HexNumber(std::uint32_t value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%0*X", digits, static_cast<unsigned>(value));
  return text;
}

std::string HexRun(std::span<const std::uint8_t> bytes, std::string_view separator) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i != 0) text += separator;
    text += kDigits[bytes[i] >> 4];
    text += kDigits[bytes[i] & 15];
  }
  return text;
}

}  // namespace tkr
