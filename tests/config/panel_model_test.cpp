/*
 * Checks the model behind the setup panels without any window: blocks are shown in it, edits are
 * made on it, and it is encoded into a block again. A read-out goes through ModelOfBlock or
 * ShowBlock, a user's choices through the Set functions, which return whether they were taken, and
 * a transfer through EncodeModel. Much of it turns on state that outlives a single choice: the B
 * mode remembered while A's two-button mode serves the whole rocker, and which scene and mode
 * lists are filled. Several tests therefore run edits in sequence on one model, where the order
 * matters.
 */
#include "config/panel_model.h"

#include <gtest/gtest.h>

#include "tests/config/codec_printers.h"
#include "tests/support/test_blocks.h"

namespace tkr::test {
namespace {

using test::BlockOf;
using test::SideOf;
using test::SlotBytes;

// Stands in the slots a case is not about: mode 3 has no scenes or level and, on an A side, leaves
// the B side its own settings. The address byte is 1 * 2 plus the selector bit.
constexpr SlotBytes kMode3Single1 = {0x03, 0x03};  // single device 1, mode 3

// Fills the facts by position, so the order must match the struct's. The scene, device and group
// are kNone where the addressing or mode gives them no meaning, and the level is then 0.
KeySideFacts Facts(KeySide side, bool inUse, bool follows, int mode, int scene, int dim, int addressing, int device,
                   int group) {
  return {side, inUse, follows, mode, scene, dim, addressing, device, group};
}

constexpr int kNone = kNoSelection;

// The facts a report shows for blocks that the read-out shows.
TEST(PanelModel, ShowsABlockAsTheReadOutDoes) {
  struct Case { const char* what; ConfigBlock block; KeySide side; KeySideFacts expected; };
  // In the first row 1A's address byte 0x0B is 5 * 2 + 1, device 5, and its mode is 1. 1B has
  // bytes of its own (0x81, 0x34), yet its facts repeat 1A's, because a two-button mode on A makes
  // B follow.
  const Case cases[] = {
      {"mode 1 on 1A: 1B only follows, showing 1A's values",
       BlockOf(0, {{{0x0B, 0x01}, {0x81, 0x34}, kMode3Single1, kMode3Single1}}), KeySide::k1B,
       Facts(KeySide::k1B, true, true, 1, kNone, 0, kAddressingSingle, 5, kNone)},
      {"1A in mode 3, 1B function 0x34: scene 3 recalled",
       BlockOf(0, {{kMode3Single1, {0x81, 0x34}, kMode3Single1, kMode3Single1}}), KeySide::k1B,
       Facts(KeySide::k1B, true, false, 4, 3, 0, kAddressingGroup, kNone, 0)},
      {"mode 5 with 0x35 steps through 0..3",
       BlockOf(0, {{{0x9F, 0x35}, kMode3Single1, kMode3Single1, kMode3Single1}}), KeySide::k1A,
       Facts(KeySide::k1A, true, false, 5, 3, 0, kAddressingGroup, kNone, 15)},
      {"mode 5 with nibble 0 selects no scene",
       BlockOf(0, {{{0x01, 0x05}, kMode3Single1, kMode3Single1, kMode3Single1}}), KeySide::k1A,
       Facts(KeySide::k1A, true, false, 5, kNone, 0, kAddressingSingle, 0, kNone)},
      {"mode 7 at level 126 is 50 %",
       BlockOf(0, {{kMode3Single1, kMode3Single1, {0xFE, 126}, kMode3Single1}}), KeySide::k2A,
       Facts(KeySide::k2A, true, false, 7, kNone, 50, kAddressingAll, kNone, kNone)},
      {"level 254 is not in the table: 100 % nearest",
       BlockOf(0, {{kMode3Single1, kMode3Single1, kMode3Single1, {0xFE, 254}}}), KeySide::k2B,
       Facts(KeySide::k2B, true, false, 7, kNone, 100, kAddressingAll, kNone, kNone)},
      {"one rocker: 2A has no meaning",
       BlockOf(1, {{kMode3Single1, kMode3Single1, kMode3Single1, kMode3Single1}}), KeySide::k2A,
       Facts(KeySide::k2A, false, false, 3, kNone, 0, kAddressingSingle, 1, kNone)},
      {"rocker byte 2 also shows one rocker",
       BlockOf(2, {{kMode3Single1, kMode3Single1, kMode3Single1, kMode3Single1}}), KeySide::k2B,
       Facts(KeySide::k2B, false, false, 3, kNone, 0, kAddressingSingle, 1, kNone)},
      {"B side in mode 0 while A is not: no B mode selected",
       BlockOf(0, {{kMode3Single1, {0xFF, 0x00}, kMode3Single1, kMode3Single1}}), KeySide::k1B,
       Facts(KeySide::k1B, true, false, kNone, kNone, 0, kAddressingAll, kNone, kNone)},
  };
  for (const Case& c : cases) {
    const PanelModel model = ModelOfBlock(c.block);
    EXPECT_EQ(c.expected, FactsOf(model, c.side)) << c.what;
  }
}

TEST(PanelModel, RockerChoiceAndBModesFromTheBlock) {
  // Function 0x37 with the selector set has mode 7 in its low three bits, and 0x05 is mode 5. B
  // lists begin at mode 2, so these are the indexes 5 and 3.
  const PanelModel two = ModelOfBlock(BlockOf(0, {{kMode3Single1, {0x01, 0x37}, kMode3Single1, {0x01, 0x05}}}));
  EXPECT_EQ(0, two.oneRocker);
  EXPECT_FALSE(ShowsOneRocker(two));
  // The parentheses around the braces keep their comma from being read as a separator between
  // macro arguments.
  EXPECT_EQ((std::array<int, 2>{5, 3}), two.savedModeB);
  EXPECT_EQ(5, two.sides[Index(KeySide::k1B)].modeListIndex);
  EXPECT_EQ(3, two.sides[Index(KeySide::k2B)].modeListIndex);
  // While 1A serves the whole rocker, 1B's list holds A's mode alone; its own
  // mode stays remembered.
  const PanelModel follows = ModelOfBlock(BlockOf(2, {{{0xFF, 0x00}, {0x01, 0x37}, kMode3Single1, kMode3Single1}}));
  // The model keeps the byte itself, 2, and not merely yes or no; ShowsOneRocker takes it for one
  // rocker as it does 1.
  EXPECT_EQ(2, follows.oneRocker);
  EXPECT_TRUE(ShowsOneRocker(follows));
  // Index 0 is the single entry of a list that holds A's mode alone; it doesn't mean mode 2 here.
  EXPECT_EQ(0, follows.sides[Index(KeySide::k1B)].modeListIndex);
  EXPECT_EQ(5, follows.savedModeB[0]);
}

// What the block does not name keeps the value the panels had.
TEST(PanelModel, ShowingABlockKeepsWhatItDoesNotName) {
  PanelModel model;
  // The starting values are unlike what the block brings, so each field shows whether it was
  // written or kept.
  model.sides[Index(KeySide::k1A)] = {4, 9, 40, kAddressingSingle, 12, 7};
  // 0x85 is 0x80 + 2 * 2 + 1, group 2, and the function is mode 3. Mode, addressing and group are
  // thus replaced, while scene entry 9, level 40 and device 12 stay, as these bytes say nothing of
  // them.
  ShowBlock(BlockOf(0, {{{0x85, 0x03}, kMode3Single1, kMode3Single1, kMode3Single1}}), model);
  const KeySidePanelValues expected = {3, 9, 40, kAddressingGroup, 12, 2};
  EXPECT_EQ(expected, model.sides[Index(KeySide::k1A)]);
  // Mode 7 selects the first scene entry.
  ShowBlock(BlockOf(0, {{{0xFE, 126}, kMode3Single1, kMode3Single1, kMode3Single1}}), model);
  // The scene entry was 9 before this second block, so 0 shows that mode 7 moved it.
  EXPECT_EQ(0, model.sides[Index(KeySide::k1A)].sceneListIndex);
  EXPECT_EQ(50, model.sides[Index(KeySide::k1A)].dimPosition);
}

// A transfer right after a read-out writes back what was read, except where
// the panels cannot express the bytes.
TEST(PanelModel, EncodingAShownBlockWritesItBack) {
  struct Case { const char* what; ConfigBlock read; ConfigBlock written; };
  const SlotBytes m3 = kMode3Single1;
  // Two of the rewrites traced: 0xFD has bit 7 set and reads as group 14, which is written as 0x80
  // + 14 * 2 + 1 = 0x9D. Function 0x3B is 0011 1011, of which mode 3 keeps just the low three
  // bits, giving 0x03. Level 254 is shown as 100 percent and comes back as that entry's level,
  // 251.
  const Case cases[] = {
      {"expressible", BlockOf(0, {{{0x9F, 0x34}, {0xFE, 126}, {0x7F, 0xF5}, {0xFF, 0x06}}}),
       BlockOf(0, {{{0x9F, 0x34}, {0xFE, 126}, {0x7F, 0xF5}, {0xFF, 0x06}}})},
      {"two-button A: B a copy", BlockOf(1, {{{0x0B, 0x01}, {0x0B, 0x01}, m3, m3}}),
       BlockOf(1, {{{0x0B, 0x01}, {0x0B, 0x01}, m3, m3}})},
      {"two-button A: different B bytes become the copy", BlockOf(0, {{{0x0B, 0x00}, {0x81, 0x34}, m3, m3}}),
       BlockOf(0, {{{0x0B, 0x00}, {0x0B, 0x00}, m3, m3}})},
      {"level outside the table becomes the nearest level", BlockOf(0, {{{0xFE, 254}, m3, m3, m3}}),
       BlockOf(0, {{{0xFE, 251}, m3, m3, m3}})},
      {"scene nibble in a mode without scenes, bit 3", BlockOf(0, {{{0x01, 0x3B}, m3, m3, m3}}),
       BlockOf(0, {{{0x01, 0x03}, m3, m3, m3}})},
      {"bit 7 set, no group address", BlockOf(0, {{{0xFD, 0x03}, m3, m3, m3}}),
       BlockOf(0, {{{0x9D, 0x03}, m3, m3, m3}})},
      {"rocker byte above 1: neither radio, 2 stays", BlockOf(2, {{m3, m3, m3, m3}}), BlockOf(2, {{m3, m3, m3, m3}})},
      {"B in mode 1 while A is not", BlockOf(0, {{m3, {0x01, 0x01}, m3, m3}}),
       BlockOf(0, {{m3, {0x01, 0x00}, m3, m3}})},
  };
  for (const Case& c : cases) {
    // Starts as the block that was read, as for a transfer that follows a read-out, so bytes
    // EncodeModel does not touch are compared too.
    ConfigBlock block = c.read;
    EncodeModel(ModelOfBlock(c.read), block);
    EXPECT_EQ(c.written, block) << c.what;
  }
}

TEST(PanelModel, SettingAModeAsTheListDoes) {
  struct Case { KeySide side; int mode; PanelEdit expected; };
  const Case cases[] = {
      {KeySide::k1A, 0, PanelEdit::kDone},           {KeySide::k1A, 7, PanelEdit::kDone},
      {KeySide::k1A, 8, PanelEdit::kModeNotOffered}, {KeySide::k1A, -1, PanelEdit::kModeNotOffered},
      {KeySide::k1B, 2, PanelEdit::kDone},           {KeySide::k1B, 7, PanelEdit::kDone},
      {KeySide::k1B, 0, PanelEdit::kModeNotOffered}, {KeySide::k2B, 1, PanelEdit::kModeNotOffered},
  };
  for (const Case& c : cases) {
    PanelModel model;
    // A new model has its A sides in mode 0, under which the B sides follow and refuse edits. Mode
    // 3 on both A sides frees them, so a B row is judged by its mode alone.
    SetMode(model, KeySide::k1A, 3);
    SetMode(model, KeySide::k2A, 3);
    EXPECT_EQ(c.expected, SetMode(model, c.side, c.mode)) << "side " << Index(c.side) << " mode " << c.mode;
    if (c.expected == PanelEdit::kDone) {
      // ModeOf returns the mode number and not the list index, so the same comparison serves A and
      // B sides.
      EXPECT_EQ(c.mode, ModeOf(model, c.side));
    }
  }
}

TEST(PanelModel, BSideFollowsItsASideAndComesBack) {
  PanelModel model;
  ASSERT_EQ(PanelEdit::kDone, SetMode(model, KeySide::k1A, 3));
  ASSERT_EQ(PanelEdit::kDone, SetMode(model, KeySide::k1B, 5));
  // In mode 5 scene 4 is list index 3. It is set so that the end of the test can tell whether the
  // selection outlived the time B spent following.
  ASSERT_EQ(PanelEdit::kDone, SetSceneNumber(model, KeySide::k1B, 4));
  ASSERT_EQ(PanelEdit::kDone, SetMode(model, KeySide::k1A, 1));
  EXPECT_TRUE(FollowsSideA(model, KeySide::k1B));
  // A following side refuses each edit with its own cause, even for a mode its list would
  // otherwise offer.
  EXPECT_EQ(PanelEdit::kFollowsSideA, SetMode(model, KeySide::k1B, 3));
  EXPECT_EQ(PanelEdit::kFollowsSideA, SetDevice(model, KeySide::k1B, 3));
  // The facts of a following side show A's mode 1, which a B side could not choose for itself.
  EXPECT_EQ(1, FactsOf(model, KeySide::k1B).mode);
  // A leaves the two-button modes: B shows the mode chosen last, scene kept.
  ASSERT_EQ(PanelEdit::kDone, SetMode(model, KeySide::k1A, 2));
  EXPECT_FALSE(FollowsSideA(model, KeySide::k1B));
  // Mode 5 was chosen before A went to mode 1. It returns from the remembered B mode, because
  // meanwhile B's list held just A's entry.
  EXPECT_EQ(5, ModeOf(model, KeySide::k1B));
  EXPECT_EQ(4, FactsOf(model, KeySide::k1B).sceneNumber);
}

TEST(PanelModel, ChoosingASceneModeSelectsTheFirstScene) {
  PanelModel model;
  // Set directly to an entry other than the first, so that the jump back to the first one can be
  // seen.
  model.sides[Index(KeySide::k1A)].sceneListIndex = 9;
  ASSERT_EQ(PanelEdit::kDone, SetMode(model, KeySide::k1A, 5));
  // The first entry of mode 5 is scene 1, not 0, since a scene range starts at 1.
  EXPECT_EQ(1, FactsOf(model, KeySide::k1A).sceneNumber);
  model.sides[Index(KeySide::k1A)].sceneListIndex = 9;
  ASSERT_EQ(PanelEdit::kDone, SetMode(model, KeySide::k1A, 2));
  EXPECT_EQ(9, model.sides[Index(KeySide::k1A)].sceneListIndex) << "a mode without scenes keeps the list";
}

TEST(PanelModel, Rocker2HasNoMeaningOnOneRocker) {
  PanelModel model;
  SetOneRocker(model, true);
  // With one rocker, the sides of rocker 0 (1A and 1B) stay in use and those of rocker 1 don't.
  for (KeySide side : kKeySides) EXPECT_EQ(RockerOf(side) == 0, IsSideInUse(model, side)) << Index(side);
  EXPECT_EQ(PanelEdit::kSideNotInUse, SetMode(model, KeySide::k2A, 3));
  EXPECT_EQ(PanelEdit::kSideNotInUse, SetGroup(model, KeySide::k2B, 3));
  SetOneRocker(model, false);
  EXPECT_EQ(PanelEdit::kDone, SetMode(model, KeySide::k2A, 3));
}

TEST(PanelModel, ValueRanges) {
  using Setter = PanelEdit (*)(PanelModel&, KeySide, int);
  // `mode` is set before the value, because it decides whether there is a scene list and where it
  // begins. The setters share one signature, so a row can name the function it tries.
  struct Case { const char* what; int mode; Setter set; int value; PanelEdit expected; };
  const Case cases[] = {
      {"scene 0 in mode 4", 4, SetSceneNumber, 0, PanelEdit::kDone},
      {"scene 15 in mode 4", 4, SetSceneNumber, 15, PanelEdit::kDone},
      {"scene 16 in mode 4", 4, SetSceneNumber, 16, PanelEdit::kOutOfRange},
      {"scene 0 in mode 5", 5, SetSceneNumber, 0, PanelEdit::kOutOfRange},
      {"scene 1 in mode 5", 5, SetSceneNumber, 1, PanelEdit::kDone},
      {"scene in mode 3", 3, SetSceneNumber, 1, PanelEdit::kNoSceneList},
      {"dim -1", 7, SetDimPercent, -1, PanelEdit::kOutOfRange},
      {"dim 0", 7, SetDimPercent, 0, PanelEdit::kDone},
      {"dim 100", 7, SetDimPercent, 100, PanelEdit::kDone},
      {"dim 101", 7, SetDimPercent, 101, PanelEdit::kOutOfRange},
      {"device 63", 3, SetDevice, 63, PanelEdit::kDone},
      {"device 64", 3, SetDevice, 64, PanelEdit::kOutOfRange},
      {"device -1", 3, SetDevice, -1, PanelEdit::kOutOfRange},
      {"group 15", 3, SetGroup, 15, PanelEdit::kDone},
      {"group 16", 3, SetGroup, 16, PanelEdit::kOutOfRange},
  };
  for (const Case& c : cases) {
    PanelModel model;
    ASSERT_EQ(PanelEdit::kDone, SetMode(model, KeySide::k2A, c.mode)) << c.what;
    // Copied after the mode is set and before the value is tried, so that the comparison below
    // sees the one edit.
    const PanelModel before = model;
    EXPECT_EQ(c.expected, c.set(model, KeySide::k2A, c.value)) << c.what;
    if (c.expected != PanelEdit::kDone) {
      // Compares the model with its copy and not just the field aimed at, so a refusal that still
      // moved something else is caught.
      EXPECT_EQ(before, model) << c.what << ": a refused edit changes nothing";
    }
  }
}

TEST(PanelModel, EditsAreWrittenByTheTransfer) {
  PanelModel model;
  ASSERT_EQ(PanelEdit::kDone, SetMode(model, KeySide::k1A, 4));
  ASSERT_EQ(PanelEdit::kDone, SetSceneNumber(model, KeySide::k1A, 3));
  ASSERT_EQ(PanelEdit::kDone, SetGroup(model, KeySide::k1A, 15));
  // 1B accepts a mode of its own because 1A is in mode 4; with 1A in mode 0 or 1 this would be
  // refused.
  ASSERT_EQ(PanelEdit::kDone, SetMode(model, KeySide::k1B, 7));
  ASSERT_EQ(PanelEdit::kDone, SetDimPercent(model, KeySide::k1B, 50));
  ASSERT_EQ(PanelEdit::kDone, SetMode(model, KeySide::k2A, 0));
  ASSERT_EQ(PanelEdit::kDone, SetDevice(model, KeySide::k2A, 63));
  ConfigBlock block{};
  EncodeModel(model, block);
  EXPECT_EQ(0, block[kRockerByteIndex]);
  // 1A is group 15, 0x80 + 30 + 1 = 0x9F, with scene 3 in mode 4, 0x34. 1B keeps the starting
  // addressing, all devices, and mode 7 clears the selector, giving 0xFE and level 126 for 50
  // percent. 2A is device 63 in mode 0, and 2B, which follows, is written as the same two bytes.
  const SlotBytes expected[] = {{0x9F, 0x34}, {0xFE, 126}, {0x7F, 0x00}, {0x7F, 0x00}};
  for (KeySide side : kKeySides) {
    const SlotBytes bytes = SideOf(block, side);
    EXPECT_EQ(expected[Index(side)].address, bytes.address) << "side " << Index(side);
    EXPECT_EQ(expected[Index(side)].function, bytes.function) << "side " << Index(side);
  }
}

TEST(PanelModel, EnabledControlsPerSide) {
  // The six flags are given by position. In the rows the second goes with a scene mode, the third
  // with mode 7, the fifth with a single device and the sixth with a group; the first and fourth
  // are set for each side that has settings of its own.
  struct Case { const char* what; ConfigBlock block; KeySide side; PanelEnables expected; };
  const SlotBytes m3 = kMode3Single1;
  // A row that expects {} has every control off: the side follows its A side, or belongs to a
  // rocker that is not in use.
  const Case cases[] = {
      {"single device, mode 3", BlockOf(0, {{m3, m3, m3, m3}}), KeySide::k1A, {true, false, false, true, true, false}},
      {"group, mode 4", BlockOf(0, {{{0x81, 0x04}, m3, m3, m3}}), KeySide::k1A, {true, true, false, true, false, true}},
      {"all devices, B mode 5", BlockOf(0, {{m3, {0xFF, 0x15}, m3, m3}}), KeySide::k1B,
       {true, true, false, true, false, false}},
      {"mode 7", BlockOf(0, {{m3, m3, {0xFE, 0}, m3}}), KeySide::k2A, {true, false, true, true, false, false}},
      {"B following A", BlockOf(0, {{m3, m3, {0xFF, 0x00}, m3}}), KeySide::k2B, {}},
      {"rocker 2 on one rocker", BlockOf(1, {{m3, m3, m3, m3}}), KeySide::k2A, {}},
      {"rocker byte 2: one rocker too", BlockOf(2, {{m3, m3, m3, m3}}), KeySide::k2B, {}},
      {"B at a fixed level on all devices", BlockOf(0, {{{0x7F, 0x05}, {0xFE, 0x00}, m3, m3}}), KeySide::k1B,
       {true, false, true, true, false, false}},
      {"B with mode byte 1 beside A in mode 3: no mode, still its own settings",
       BlockOf(0, {{m3, {0x01, 0x01}, m3, m3}}), KeySide::k1B, {true, false, false, true, true, false}},
      {"A in mode 1 on group 5", BlockOf(0, {{{0x8B, 0x01}, m3, m3, m3}}), KeySide::k1A,
       {true, false, false, true, false, true}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, EnabledControls(ModelOfBlock(c.block), c.side)) << c.what;
}

// What the lists hold follows the modes chosen: a scene mode gets its own
// list, other modes keep the list they found, and a B side that follows its
// A side holds A's mode alone.
TEST(PanelModel, ListsHoldWhatTheModesGaveThem) {
  // `sceneLists` names, for each side, the mode whose scenes its list holds, 4 or 5. `bLists`
  // names A's mode for a B side that follows and kNone for one with its own list.
  struct Step { const char* what; KeySide side; int mode; std::array<int, 4> sceneLists; std::array<int, 2> bLists; };
  // The rows build on each other, as one model goes through them all. 1B can take mode 5 in the
  // third step because the second has moved 1A to mode 3, and the fifth step changes the B list
  // from A's mode 1 to A's mode 0.
  const Step steps[] = {
      {"1A scene range", KeySide::k1A, 5, {5, 4, 4, 4}, {kNone, kNone}},
      {"1A mode 3 keeps the range list", KeySide::k1A, 3, {5, 4, 4, 4}, {kNone, kNone}},
      {"1B scene range", KeySide::k1B, 5, {5, 5, 4, 4}, {kNone, kNone}},
      {"2A on/off with two buttons", KeySide::k2A, 1, {5, 5, 4, 4}, {kNone, 1}},
      {"2A dimming with two buttons", KeySide::k2A, 0, {5, 5, 4, 4}, {kNone, 0}},
      {"2A mode 2 gives 2B its own list back", KeySide::k2A, 2, {5, 5, 4, 4}, {kNone, kNone}},
      {"1A scene recall", KeySide::k1A, 4, {4, 5, 4, 4}, {kNone, kNone}},
  };
  PanelModel model;
  // At the start the scene lists hold mode 4's entries, even though no side is in a scene mode
  // yet.
  EXPECT_EQ((PanelLists{{4, 4, 4, 4}, {kNone, kNone}}), model.lists) << "the start";
  for (const Step& step : steps) {
    ASSERT_EQ(PanelEdit::kDone, SetMode(model, step.side, step.mode)) << step.what;
    EXPECT_EQ(step.sceneLists, model.lists.sceneListMode) << step.what;
    EXPECT_EQ(step.bLists, model.lists.modeListB) << step.what;
  }
}

// A language switch keeps the scene lists of scene modes only; a B side that
// gets a scene mode back afterwards needs a list to choose from.
TEST(PanelModel, LanguageSwitchEmptiesSceneListsOutsideTheSceneModes) {
  PanelModel model;
  ASSERT_EQ(PanelEdit::kDone, SetMode(model, KeySide::k1A, 3));
  ASSERT_EQ(PanelEdit::kDone, SetMode(model, KeySide::k1B, 4));
  ASSERT_EQ(PanelEdit::kDone, SetSceneNumber(model, KeySide::k1B, 7));
  ASSERT_EQ(PanelEdit::kDone, SetMode(model, KeySide::k2A, 5));
  ASSERT_EQ(PanelEdit::kDone, SetSceneNumber(model, KeySide::k2A, 9));
  ASSERT_EQ(PanelEdit::kDone, SetMode(model, KeySide::k1A, 0));  // 1B follows, its list kept
  RefillListsForLanguage(model);
  // Just 2A is in a scene mode at this point. 1B's list goes as well, because 1B follows 1A in
  // mode 0 and its own mode 4 is merely remembered.
  EXPECT_EQ((std::array<int, 4>{kNone, kNone, 5, kNone}), model.lists.sceneListMode);
  EXPECT_EQ((std::array<int, 2>{0, kNone}), model.lists.modeListB);
  // Scene 9 in mode 5 is entry 8, as that list starts at 1.
  EXPECT_EQ(8, model.sides[Index(KeySide::k2A)].sceneListIndex) << "a scene mode keeps its selection";
  EXPECT_EQ(kNone, model.sides[Index(KeySide::k1B)].sceneListIndex) << "an empty list selects nothing";
  // 1A leaves the two-button modes: 1B's scene mode finds its list empty.
  ASSERT_EQ(PanelEdit::kDone, SetMode(model, KeySide::k1A, 3));
  EXPECT_EQ(4, model.lists.sceneListMode[Index(KeySide::k1B)]);
  // Scene 7 was chosen before the switch, but emptying the list dropped the selection, so the
  // refilled list starts at its first entry.
  EXPECT_EQ(0, FactsOf(model, KeySide::k1B).sceneNumber);
  ConfigBlock block{};
  EncodeModel(model, block);
  EXPECT_EQ(0x04, SideOf(block, KeySide::k1B).function) << "mode 4, scene 0";
}

// A list without an entry of that index shows none, and a read-out leaves the
// list of a B side that only follows as it is.
TEST(PanelModel, ReadOutFillsTheListsOfSceneModesOnly) {
  PanelModel model;
  ASSERT_EQ(PanelEdit::kDone, SetMode(model, KeySide::k1A, 0));
  RefillListsForLanguage(model);  // 1B's scene list is empty now
  // 1A in mode 0 makes 1B follow, although 1B's own bytes say mode 4, scene 3. 2A has mode 5 with
  // nibble 15, the last entry, index 14.
  ShowBlock(BlockOf(0, {{{0xFF, 0x00}, {0x01, 0x34}, {0x01, 0xF5}, {0xFF, 0x03}}}), model);
  EXPECT_EQ((std::array<int, 4>{kNone, kNone, 5, kNone}), model.lists.sceneListMode);
  EXPECT_EQ(kNone, model.sides[Index(KeySide::k1B)].sceneListIndex) << "1B follows: scene 3 has no list to show it in";
  EXPECT_EQ(14, model.sides[Index(KeySide::k2A)].sceneListIndex);
  // The read-out still remembers 1B's own mode while it follows: mode 4 is index 2 in a B list.
  EXPECT_EQ(2, model.savedModeB[0]);
  // 1A is in mode 3 now, so 1B shows its own settings. The same bytes as before fill its list and
  // select scene 3.
  ShowBlock(BlockOf(0, {{{0x01, 0x03}, {0x01, 0x34}, {0x01, 0x35}, {0xFF, 0x03}}}), model);
  EXPECT_EQ(4, model.lists.sceneListMode[Index(KeySide::k1B)]);
  EXPECT_EQ(3, model.sides[Index(KeySide::k1B)].sceneListIndex);
}

TEST(PanelModel, ResetSelectionsKeepsAddressingRockerAndLists) {
  PanelModel model;
  ASSERT_EQ(PanelEdit::kDone, SetMode(model, KeySide::k1A, 4));
  ASSERT_EQ(PanelEdit::kDone, SetSceneNumber(model, KeySide::k1A, 9));
  ASSERT_EQ(PanelEdit::kDone, SetGroup(model, KeySide::k1A, 5));
  ASSERT_EQ(PanelEdit::kDone, SetMode(model, KeySide::k1B, 6));
  // Accepted though 2A is in mode 0: a level can be set whatever the mode, and this gives the
  // reset something to clear.
  ASSERT_EQ(PanelEdit::kDone, SetDimPercent(model, KeySide::k2A, 40));
  // Leaves 1A, in mode 4, as the one side whose scene list still has entries. The reset treats
  // filled and empty lists differently, so both kinds are needed.
  RefillListsForLanguage(model);
  SetOneRocker(model, true);
  // Copied from the prepared model, so all that isn't changed below is expected to survive: the
  // rocker choice, the lists and the remembered B modes.
  PanelModel expected = model;
  for (KeySidePanelValues& values : expected.sides) {
    // Mode entry 0, no scene, level 0, the first device and the first group; the addressing alone
    // is taken over from before.
    values = {0, kNone, 0, values.addressing, 0, 0};
  }
  expected.sides[Index(KeySide::k1A)].sceneListIndex = 0;  // the only list that holds entries
  ResetSelections(model);
  EXPECT_EQ(expected, model);
  EXPECT_EQ(kAddressingGroup, model.sides[Index(KeySide::k1A)].addressing);
  // Mode 6 on 1B was remembered as index 4, and the reset of the selections doesn't touch it.
  EXPECT_EQ((std::array<int, 2>{4, 0}), model.savedModeB);
}

TEST(PanelModel, ListEntriesKeepTheAddressing) {
  // The last three fields are the state expected afterwards; for a refused row they repeat the
  // starting values.
  struct Case { const char* what; PanelEdit (*set)(PanelModel&, KeySide, int); int value; PanelEdit expected;
                int addressing; int device; int group; };
  const Case cases[] = {
      {"device entry", SetDeviceEntry, 33, PanelEdit::kDone, kAddressingGroup, 33, 7},
      {"group entry", SetGroupEntry, 3, PanelEdit::kDone, kAddressingGroup, 12, 3},
      {"device 64", SetDeviceEntry, 64, PanelEdit::kOutOfRange, kAddressingGroup, 12, 7},
      {"group 16", SetGroupEntry, 16, PanelEdit::kOutOfRange, kAddressingGroup, 12, 7},
      {"device with its addressing", SetDevice, 33, PanelEdit::kDone, kAddressingSingle, 33, 7},
  };
  for (const Case& c : cases) {
    PanelModel model;
    // Starts on a group, with device entry 12 and group entry 7. SetDevice turns the addressing to
    // a single device, while SetDeviceEntry moves the entry and leaves the group addressing in
    // force.
    model.sides[Index(KeySide::k2A)] = {3, 0, 0, kAddressingGroup, 12, 7};
    EXPECT_EQ(c.expected, c.set(model, KeySide::k2A, c.value)) << c.what;
    EXPECT_EQ(c.addressing, model.sides[Index(KeySide::k2A)].addressing) << c.what;
    EXPECT_EQ(c.device, model.sides[Index(KeySide::k2A)].addressListIndex) << c.what;
    EXPECT_EQ(c.group, model.sides[Index(KeySide::k2A)].groupListIndex) << c.what;
  }
  PanelModel model;
  SetOneRocker(model, true);
  EXPECT_EQ(PanelEdit::kSideNotInUse, SetGroupEntry(model, KeySide::k2B, 3));
}

// Rocker 2 comes back as its A side's mode wants it; rocker 1 stays as it is.
TEST(PanelModel, TwoRockersAgainBringRocker2sBSideBack) {
  PanelModel model;  // the start: every A side in mode 0, yet B lists of their own
  // Two rockers were set already, yet the call still fits 2B's list to 2A's mode 0. 1B's list
  // keeps kNone, although 1A is in mode 0 too.
  SetOneRocker(model, false);
  EXPECT_EQ((std::array<int, 2>{kNone, 0}), model.lists.modeListB);
  EXPECT_TRUE(FollowsSideA(model, KeySide::k2B));
  // Index 3 in a B list is mode 5, which the last check expects to come back.
  model.savedModeB[1] = 3;
  // Must come before the switch to one rocker and back: with 2A in a two-button mode 2B would go
  // on following, and its remembered mode would not show.
  ASSERT_EQ(PanelEdit::kDone, SetMode(model, KeySide::k2A, 2));
  SetOneRocker(model, true);
  SetOneRocker(model, false);
  EXPECT_EQ(5, ModeOf(model, KeySide::k2B));
}

TEST(PanelModel, RockerRadiosShowNeitherForAByteAbove1) {
  struct Case { std::uint8_t rockerByte; int fitted; std::uint8_t written; };
  // Bytes 0 and 1 each have a radio and are written as they were. Byte 2 has none, so fitting
  // turns it into no selection, written as 0xFF; without the fitting step a 2 is written back as
  // 2.
  const Case cases[] = {{0, 0, 0}, {1, 1, 1}, {2, kNone, 0xFF}, {0xFF, kNone, 0xFF}};
  for (const Case& c : cases) {
    PanelModel model = ModelOfBlock(BlockOf(c.rockerByte, {{kMode3Single1, kMode3Single1, kMode3Single1,
                                                            kMode3Single1}}));
    FitRockerChoiceToRadios(model);
    EXPECT_EQ(c.fitted, model.oneRocker) << "rocker byte " << int{c.rockerByte};
    // Starts at zero, so an 0xFF in the rocker byte can only come from EncodeModel.
    ConfigBlock block{};
    EncodeModel(model, block);
    EXPECT_EQ(c.written, block[kRockerByteIndex]) << "rocker byte " << int{c.rockerByte};
  }
}

}  // namespace
}  // namespace tkr::test
