#include "config/dim_level.h"

#include <gtest/gtest.h>

namespace tkr::test {
namespace {

TEST(PercentToLevel, KnownEntriesAndStrictlyIncreasing) {
  struct Case { int percent; int level; };
  const Case cases[] = {{0, 0},    {1, 3},    {2, 5},    {3, 8},    {4, 10},   {5, 13},   {48, 120},
                        {49, 123}, {50, 126}, {51, 128}, {97, 243}, {98, 246}, {99, 248}, {100, 251}};
  for (const Case& c : cases) EXPECT_EQ(c.level, PercentToLevel[c.percent]) << "percent " << c.percent;
  for (int p = 1; p <= kMaxPercent; ++p) EXPECT_LT(PercentToLevel[p - 1], PercentToLevel[p]) << "percent " << p;
}

TEST(LevelToPercent, EveryTableLevelMapsBackExactly) {
  for (int p = 0; p <= kMaxPercent; ++p) EXPECT_EQ(p, LevelToPercent(PercentToLevel[p])) << "percent " << p;
}

TEST(LevelToPercent, LevelsOutsideTheTableTakeTheNearestEntry) {
  struct Case { int level; int percent; };
  const Case cases[] = {
      {1, 0},     // 0 (0 %) is nearer than 3 (1 %)
      {2, 1},     // 3 is nearer than 0
      {4, 1},     // tie between 3 (1 %) and 5 (2 %) goes to the lower
      {127, 50},  // tie between 126 (50 %) and 128 (51 %)
      {252, 100},
      {254, 100},  // full power as other tools write it
      {255, 100},
  };
  for (const Case& c : cases) EXPECT_EQ(c.percent, LevelToPercent(static_cast<std::uint8_t>(c.level))) << "level " << c.level;
}

}  // namespace
}  // namespace tkr::test
