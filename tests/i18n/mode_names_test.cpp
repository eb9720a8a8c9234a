/*
 * Checks the mode names and scene prefixes chosen by a language id and a mode index. One test
 * scans the name rows themselves for gaps and repeats; the others run ModeNames and ScenePrefix
 * over small case tables. The tests share only constant data, so their order does not matter.
 */
#include "i18n/mode_names.h"

#include <gtest/gtest.h>

#include <string>

namespace tkr::test {
namespace {

TEST(ModeNames, EveryNameIsFilledAndDistinctWithinItsRow) {
  for (const ModeNameRow& row : g_modeNames) {
    for (std::size_t i = 0; i < kModeNameCount; ++i) {
      EXPECT_FALSE(row[i].empty()) << "mode " << i;
      // Starting at i + 1 compares each pair once and no name with itself.
      for (std::size_t j = i + 1; j < kModeNameCount; ++j) EXPECT_NE(row[i], row[j]) << "modes " << i << ", " << j;
    }
  }
}

// The test indexes the row directly with the mode, so it must stay below kModeNameCount.
struct RowCase {
  unsigned languageId;
  std::size_t mode;
  std::wstring_view name;
};

// 1031 alone is German; every other id, other German variants too, is English.
constexpr RowCase kRowCases[] = {
    {1031, 0, L"DIMMEN 2-Tast-Bedienung"},  {1031, 4, L"SZENE aufrufen"},
    {1031, 7, L"Fester Dimmwert"},          {0, 0, L"DIMMING 2-Button-Operation"},
    {0, 5, L"JUMP through scenes"},         {1033, 7, L"OUTPUT set value"},
    {3079, 6, L"DEADMAN 1-Button-Operation"}, {2055, 1, L"ON/OFF 2-Button-Operation"},
};

TEST(ModeNames, RowFollowsLanguageId) {
  for (const RowCase& c : kRowCases) {
    EXPECT_EQ(std::wstring(c.name), std::wstring(ModeNames(c.languageId)[c.mode]))
        << "language " << c.languageId << ", mode " << c.mode;
  }
}

struct PrefixCase {
  unsigned languageId;
  std::size_t mode;
  std::wstring_view prefix;
};

// Mode 99 does not exist and must give an empty prefix.
constexpr PrefixCase kPrefixCases[] = {
    {1031, 4, L"Gehe zu"}, {1031, 5, L"Von 0 bis"}, {0, 4, L"Go to"}, {3079, 5, L"From 0 to"},
    {1031, 3, L""},        {0, 6, L""},             {0, 0, L""},      {1031, 99, L""},
};

TEST(ScenePrefix, ModesFourAndFiveHaveOneEachOthersNone) {
  for (const PrefixCase& c : kPrefixCases) {
    EXPECT_EQ(std::wstring(c.prefix), std::wstring(ScenePrefix(c.languageId, c.mode)))
        << "language " << c.languageId << ", mode " << c.mode;
  }
}

}  // namespace
}  // namespace tkr::test
