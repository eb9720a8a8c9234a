#include "device/hex_text.h"

#include <cstdio>

namespace tkr {

std::string HexBytes(const std::vector<std::uint8_t>& bytes) {
  std::string text;
  char digits[4];
  for (std::uint8_t value : bytes) {
    std::snprintf(digits, sizeof digits, "%02X", value);
    if (!text.empty()) text += ' ';
    text += digits;
  }
  return text;
}

}  // namespace tkr
