// How tkr20 writes and reads its small values: bus addresses, hex, key sides.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "block/key_side.h"

namespace tkr::cli {

// "0x40": the even 8-bit bus address as the window uses it.
std::string FormatAddress(std::uint8_t address);
// "0x40, 0x42": several of them, as the messages list them.
std::string AddressList(const std::vector<std::uint8_t>& addresses);

// "0x40", "0X40" or "64": an even address 2..254; nullopt for anything else.
std::optional<std::uint8_t> ParseAddress(std::string_view text);

// A whole non-negative decimal number, nothing around it.
std::optional<int> ParseNumber(std::string_view text);

// "1A", "1b", ...; nullopt for anything else.
std::optional<KeySide> ParseKeySide(std::string_view text);

}  // namespace tkr::cli
