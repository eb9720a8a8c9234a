// UTF-16LE bytes of a text, as .tkr files hold it.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tkr::test {

inline std::vector<std::uint8_t> Utf16Le(std::u16string_view text) {
  std::vector<std::uint8_t> bytes;
  for (char16_t unit : text) {
    bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
  }
  return bytes;
}

}  // namespace tkr::test
