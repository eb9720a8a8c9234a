/*
 * Checks the rules about what each mode needs and which key sides offer it. One table goes through
 * the modes and two values that are no mode. The others cover the shift between mode numbers and
 * list indexes on B sides, and the two different answers to whether a B side goes along with its A
 * side.
 */
#include "block/mode_rules.h"

#include <gtest/gtest.h>

namespace tkr::test {
namespace {

TEST(ModeRules, WhatEachModeNeeds) {
  // `firstScene` counts just for modes with scenes; `onB` is what both B sides must answer.
  struct Case { int mode; bool twoButton; bool scenes; int firstScene; int sceneCount; bool dim; bool onB; };
  // Scene range has 15 entries because it starts at 1, recall 16 from 0. The last two rows are no
  // modes, so every question about them must be answered with no or zero.
  const Case cases[] = {
      {0, true, false, 0, 0, false, false},  {1, true, false, 0, 0, false, false},
      {2, false, false, 0, 0, false, true},  {3, false, false, 0, 0, false, true},
      {4, false, true, 0, 16, false, true},  {5, false, true, 1, 15, false, true},
      {6, false, false, 0, 0, false, true},  {7, false, false, 0, 0, true, true},
      {kNoSelection, false, false, 0, 0, false, false},
      {8, false, false, 0, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode);
    EXPECT_EQ(c.twoButton, IsTwoButtonMode(c.mode));
    EXPECT_EQ(c.scenes, HasSceneList(c.mode));
    // The first scene number is asked for just where the mode has a scene list.
    if (c.scenes) {
      EXPECT_EQ(c.firstScene, FirstSceneNumber(c.mode));
    }
    EXPECT_EQ(c.sceneCount, SceneListSize(c.mode));
    EXPECT_EQ(c.dim, HasDimValue(c.mode));
    EXPECT_EQ(c.onB, OffersMode(KeySide::k1B, c.mode));
    EXPECT_EQ(c.onB, OffersMode(KeySide::k2B, c.mode));
    // A sides offer every mode there is, so IsMode serves as the expected value and also covers
    // the two rows that are no mode.
    EXPECT_EQ(IsMode(c.mode), OffersMode(KeySide::k1A, c.mode));
    EXPECT_EQ(IsMode(c.mode), OffersMode(KeySide::k2A, c.mode));
  }
}

TEST(ModeRules, ModeListsOfBSidesStartAtModeTwo) {
  EXPECT_EQ(8, ModeListSize(KeySide::k1A));
  EXPECT_EQ(6, ModeListSize(KeySide::k2B));
  struct Case { KeySide side; int mode; int index; };
  // On B sides the index is the mode less 2, so mode 4 stands at index 2; on A sides the two are
  // equal.
  const Case cases[] = {{KeySide::k1A, 0, 0}, {KeySide::k2A, 7, 7}, {KeySide::k1B, 2, 0},
                        {KeySide::k1B, 4, 2}, {KeySide::k2B, 5, 3}, {KeySide::k2B, 7, 5}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.index, ModeListIndex(c.side, c.mode)) << "side " << Index(c.side) << " mode " << c.mode;
    EXPECT_EQ(c.mode, ModeOfListIndex(c.side, c.index)) << "side " << Index(c.side) << " index " << c.index;
  }
  // No selection has to come back as it is. On a B side, adding the offset to it as to an index
  // would turn it into some other number.
  EXPECT_EQ(kNoSelection, ModeOfListIndex(KeySide::k1A, kNoSelection));
  EXPECT_EQ(kNoSelection, ModeOfListIndex(KeySide::k1B, kNoSelection));
}

// With nothing selected on A the panels give B its own list, but the
// transfer still writes B as A's copy.
TEST(ModeRules, TransferCopiesSideAAlsoWithoutASelectionWhereThePanelsDoNot) {
  struct Case { int aIndex; bool panelsFollow; bool transferCopies; };
  const Case cases[] = {{kNoSelection, false, true}, {0, true, true}, {1, true, true},
                        {2, false, false}, {7, false, false}};
  for (const Case& c : cases) {
    // ModeOfListIndex maps no selection to no mode, which is no two-button mode, so the panels
    // don't follow; the transfer asks about the list index itself.
    EXPECT_EQ(c.panelsFollow, IsTwoButtonMode(ModeOfListIndex(KeySide::k1A, c.aIndex))) << "A index " << c.aIndex;
    EXPECT_EQ(c.transferCopies, TransferCopiesSideA(c.aIndex)) << "A index " << c.aIndex;
  }
}

}  // namespace
}  // namespace tkr::test
