// The four key sides of the wall switch and the two rockers they sit on.
//
// Arrays of four per-side values are indexed by KeySide (1A, 1B, 2A, 2B);
// the key side's index is also its slot in the ConfigBlock.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace tkr {

enum class KeySide : std::size_t { k1A = 0, k1B = 1, k2A = 2, k2B = 3 };

inline constexpr std::size_t kKeySideCount = 4;
inline constexpr std::size_t kRockerCount = 2;
inline constexpr std::array<KeySide, kKeySideCount> kKeySides = {KeySide::k1A, KeySide::k1B,
                                                                  KeySide::k2A, KeySide::k2B};

constexpr std::size_t Index(KeySide side) { return static_cast<std::size_t>(side); }
constexpr KeySide KeySideAt(std::size_t index) { return static_cast<KeySide>(index); }

// "1A", "1B", "2A" or "2B": how the switch's labels, the report and the
// console tool name a key side.
constexpr std::string_view KeySideName(KeySide side) {
  constexpr std::array<std::string_view, kKeySideCount> kNames = {"1A", "1B", "2A", "2B"};
  return kNames[Index(side)];
}

// How a key side addresses its DALI devices, in the order of the panel's
// addressing radios (the index of the checked one).
inline constexpr int kAddressingAll = 0;
inline constexpr int kAddressingSingle = 1;
inline constexpr int kAddressingGroup = 2;

// Rocker 0 carries 1A/1B, rocker 1 carries 2A/2B.
constexpr std::size_t RockerOf(KeySide side) { return Index(side) / 2; }
constexpr bool IsSideA(KeySide side) { return Index(side) % 2 == 0; }
constexpr bool IsSideB(KeySide side) { return !IsSideA(side); }
constexpr KeySide SideA(std::size_t rocker) { return KeySideAt(rocker * 2); }
constexpr KeySide SideB(std::size_t rocker) { return KeySideAt(rocker * 2 + 1); }
constexpr KeySide PartnerA(KeySide side) { return SideA(RockerOf(side)); }

}  // namespace tkr
