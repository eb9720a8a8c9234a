// Numbers and bytes in hex, as a person reads them in a trace, a log, a
// journal or a message.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tkr {

// "0x1503" for a product ID or revision of `digits` hex digits.
std::string HexNumber(std::uint32_t value, int digits);

// Two upper-case digits a byte, `separator` between them.
std::string HexRun(std::span<const std::uint8_t> bytes, std::string_view separator = {});

// Upper case, separated by spaces.
inline std::string HexBytes(const std::vector<std::uint8_t>& bytes) { return HexRun(bytes, " "); }

}  // namespace tkr
