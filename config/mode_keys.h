// The words of the set syntax that the console tool and plans share: the
// language-free names of the eight modes (indexed by mode number, also used
// in JSON), key sides, numbers and bus addresses.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "block/key_side.h"

namespace tkr {

extern const std::array<std::string_view, 8> kModeKeys;

// A whole non-negative decimal number, nothing around it.
std::optional<int> ParseDecimal(std::string_view text);

// "0x40", "0X40" or "64": an even bus address 2..254; nullopt for anything else.
std::optional<std::uint8_t> ParseBusAddress(std::string_view text);

// "0x40": the even 8-bit bus address as the window shows it.
std::string FormatBusAddress(std::uint8_t address);

// "1A", "1b", ...; nullopt for anything else.
std::optional<KeySide> ParseKeySide(std::string_view text);

// A mode key or a mode number 0..7; nullopt for anything else.
std::optional<int> ParseMode(std::string_view text);

// "0 dim-2-button, 1 on-off-2-button, ..." from `firstMode` on.
std::string ModeKeyList(int firstMode = 0);

}  // namespace tkr
