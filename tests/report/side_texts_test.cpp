/*
 * Checks the wording that DescribeSide gives for each key side of a configuration block, in German
 * and English. Each test builds a block with MakeBlock, whose arrays run 1A, 1B, 2A, 2B, and
 * compares the returned texts and state. The state decides what is filled in: a side with its own
 * function has a mode and devices, while a side that follows its A side or is not in use is
 * explained by a note. The last test covers the helper that strips the colon from a label.
 */
#include "report/side_texts.h"

#include <gtest/gtest.h>

#include "tests/report/report_tools.h"

namespace tkr::test {
namespace {

using testing_report::MakeBlock;

struct SideCase {
  const char* what;
  std::uint8_t address;
  std::uint8_t function;
  UiLanguage language;
  // The label keeps its colon; label and setting are both empty for modes that have nothing to
  // set.
  std::string_view mode, settingLabel, setting, devices;
};

// Side 2A of a two-rocker switch, so no rule of another side applies.
const SideCase kSideCases[] = {
    {"dim 2-button, all", 0xFF, 0x00, UiLanguage::German, "DIMMEN 2-Tast-Bedienung", "", "", "Alle"},
    {"on/off 1-button, single 63", 0x7F, 0x03, UiLanguage::German, "EIN/AUS 1-Tast-Bedienung", "", "", "Einzeln 63"},
    {"scene 3, group 15", 0x9F, 0x34, UiLanguage::German, "SZENE aufrufen", "Szene:", "Gehe zu 3", "Gruppe 15"},
    {"scene range 0..15", 0x81, 0xF5, UiLanguage::German, "SPRINGE durch Szenen", "Szene:", "Von 0 bis 15", "Gruppe 0"},
    {"50 %, single 5", 0x0A, 0x7E, UiLanguage::German, "Fester Dimmwert", "Dimmwert:", "50 %", "Einzeln 5"},
    {"level 254 reads as its nearest percent", 0xFE, 0xFE, UiLanguage::English, "OUTPUT set value", "Dim value:",
     "100 %", "All"},
    {"deadman, group 2", 0x85, 0x06, UiLanguage::English, "DEADMAN 1-Button-Operation", "", "", "Group 2"},
    {"scene 0, single 0", 0x01, 0x04, UiLanguage::English, "GO to scene", "Scene:", "Go to 0", "Single 0"},
    {"range 0..1", 0x03, 0x15, UiLanguage::English, "JUMP through scenes", "Scene:", "From 0 to 1", "Single 1"},
};

TEST(DescribeSide, NamesModeSettingAndDevicesInTheWindowsWords) {
  // The rows pin how bytes become words. Address 0x0A is single 5 and 0x7F is single 63, half the
  // byte rounded down; from 0x80 groups count the same way, so 0x9F is (0x9F - 0x80) / 2 = group
  // 15. Function 0x34 carries scene 3 in its high four bits, and 0xF5 a range up to 15.
  for (const SideCase& c : kSideCases) {
    // Only 2A takes the row's bytes. Rocker byte 0 keeps the second rocker in use, without which
    // 2A would have no texts of its own.
    const ConfigBlock block = MakeBlock(0, {0xFF, 0xFF, c.address, 0x0B}, {0x02, 0x02, c.function, 0x7E});
    const SideTexts texts = DescribeSide(block, KeySide::k2A, c.language);
    EXPECT_EQ(SideState::kOwn, texts.state) << c.what;
    EXPECT_EQ(c.mode, texts.mode) << c.what;
    EXPECT_EQ(c.settingLabel, texts.settingLabel) << c.what;
    EXPECT_EQ(c.setting, texts.setting) << c.what;
    EXPECT_EQ(c.devices, texts.devices) << c.what;
    EXPECT_TRUE(texts.note.empty()) << c.what;
  }
}

TEST(DescribeSide, HeadingsAndNamesOfAllFourSides) {
  const ConfigBlock block = MakeBlock(0, {0xFF, 0xFF, 0xFF, 0xFF}, {0x02, 0x02, 0x02, 0x02});
  const char* names[] = {"1A", "1B", "2A", "2B"};
  const char* german[] = {"Tastwippe 1 - A", "Tastwippe 1 - B", "Tastwippe 2 - A", "Tastwippe 2 - B"};
  const char* english[] = {"Rocker 1 - A", "Rocker 1 - B", "Rocker 2 - A", "Rocker 2 - B"};
  // Index(side) picks the expected text, so the arrays above must stay in the order 1A, 1B, 2A,
  // 2B.
  for (KeySide side : kKeySides) {
    EXPECT_EQ(names[Index(side)], DescribeSide(block, side, UiLanguage::German).name);
    EXPECT_EQ(german[Index(side)], DescribeSide(block, side, UiLanguage::German).heading);
    EXPECT_EQ(english[Index(side)], DescribeSide(block, side, UiLanguage::English).heading);
  }
}

TEST(DescribeSide, BSideOfATwoButtonModeOnlyFollowsItsASide) {
  // 1A dims with two buttons, 2A switches with two buttons; B bytes are stale.
  const ConfigBlock block = MakeBlock(0, {0xFF, 0x0B, 0x83, 0x0B}, {0x00, 0x34, 0x01, 0x7E});
  for (KeySide side : {KeySide::k1B, KeySide::k2B}) {
    const SideTexts german = DescribeSide(block, side, UiLanguage::German);
    EXPECT_EQ(SideState::kFollowsA, german.state);
    EXPECT_EQ("folgt Seite A", german.note);
    EXPECT_TRUE(german.mode.empty());
    EXPECT_EQ("follows side A", DescribeSide(block, side, UiLanguage::English).note);
  }
  // Following goes one way: 1A in the same block still speaks for itself.
  EXPECT_EQ(SideState::kOwn, DescribeSide(block, KeySide::k1A, UiLanguage::German).state);
}

TEST(DescribeSide, RockerTwoOfAOneRockerSwitchIsNotInUse) {
  // Values 1 and 0x80 share no bit, so neither a comparison with 1 nor a test of a single bit
  // would pass for all three.
  for (std::uint8_t rocker : {std::uint8_t{1}, std::uint8_t{0x80}, std::uint8_t{0xFF}}) {
    const ConfigBlock block = MakeBlock(rocker, {0xFF, 0xFF, 0xFF, 0xFF}, {0x02, 0x03, 0x02, 0x03});
    EXPECT_EQ(SideState::kOwn, DescribeSide(block, KeySide::k1A, UiLanguage::German).state);
    EXPECT_EQ(SideState::kOwn, DescribeSide(block, KeySide::k1B, UiLanguage::German).state);
    for (KeySide side : {KeySide::k2A, KeySide::k2B}) {
      const SideTexts texts = DescribeSide(block, side, UiLanguage::German);
      // Without the cast the byte would print as a character.
      EXPECT_EQ(SideState::kNotInUse, texts.state) << "rocker byte " << int(rocker);
      EXPECT_EQ("nicht verwendet", texts.note);
      EXPECT_EQ("not in use", DescribeSide(block, side, UiLanguage::English).note);
    }
  }
}

// Bytes the panels cannot select show as a dash, as an empty list would.
TEST(DescribeSide, WhatThePanelsCannotSelectShowsAsADash) {
  // 1B holds mode 0, which a B list lacks; 2A steps through scenes up to 0.
  const ConfigBlock block = MakeBlock(0, {0xFF, 0xFF, 0xFF, 0xFF}, {0x02, 0x00, 0x05, 0x02});
  // Function 0x02 on 1A is not a two-button mode, so 1B counts as its own side even though its
  // mode cannot be named.
  const SideTexts b = DescribeSide(block, KeySide::k1B, UiLanguage::German);
  EXPECT_EQ(SideState::kOwn, b.state);
  // The UTF-8 bytes of an en dash, U+2013.
  EXPECT_EQ("\xE2\x80\x93", b.mode);
  const SideTexts range = DescribeSide(block, KeySide::k2A, UiLanguage::German);
  EXPECT_EQ("SPRINGE durch Szenen", range.mode);
  EXPECT_EQ("Von 0 bis \xE2\x80\x93", range.setting);
}

TEST(WithoutColon, TakesOffOneTrailingColonOnly) {
  EXPECT_EQ("Modus", WithoutColon("Modus:"));
  EXPECT_EQ("Mode", WithoutColon("Mode"));
  // An empty label has no last character to look at and must come back empty.
  EXPECT_EQ("", WithoutColon(""));
}

}  // namespace
}  // namespace tkr::test
