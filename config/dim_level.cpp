/*
 * Inverts the percent table by binary search, which needs its ascending order.
 */
#include "config/dim_level.h"

#include <algorithm>

namespace tkr {

int LevelToPercent(std::uint8_t level) {
  const auto* first = PercentToLevel.begin();
  const auto* upper = std::lower_bound(first, PercentToLevel.end(), level);
  if (upper == PercentToLevel.end()) return kMaxPercent;
  if (*upper == level || upper == first) return static_cast<int>(upper - first);
  const auto* lower = upper - 1;
  // Level 4 lies between 3 (1 %) and 5 (2 %); the tie gives 1.
  return static_cast<int>((level - *lower <= *upper - level ? lower : upper) - first);
}

}  // namespace tkr
