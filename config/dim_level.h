// Dim value in percent <-> DALI arc power level.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tkr {

inline constexpr int kMaxPercent = 100;

namespace detail {
constexpr std::array<std::uint8_t, kMaxPercent + 1> MakePercentToLevel() {
  std::array<std::uint8_t, kMaxPercent + 1> table{};
  // p * 2.51 rounded half up, in integers.
  for (int p = 0; p <= kMaxPercent; ++p) table[p] = static_cast<std::uint8_t>((p * 251 + 50) / 100);
  return table;
}
}  // namespace detail

// Entry p is the level written for p percent; strictly increasing, top entry 251.
inline constexpr std::array<std::uint8_t, kMaxPercent + 1> PercentToLevel = detail::MakePercentToLevel();

// The percent whose level is nearest to `level` (a tie goes to the lower
// percent), so levels set by other tools, 254 for full power among them,
// still show a sensible value. Levels from the table map back exactly.
int LevelToPercent(std::uint8_t level);

}  // namespace tkr
