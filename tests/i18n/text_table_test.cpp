#include "i18n/text_table.h"

#include <gtest/gtest.h>

#include <set>
#include <span>

#include "i18n/string_ids.h"
#include "i18n/text_id.h"

namespace tkr::test {
namespace {

TEST(TextTable, HoldsEveryTextInBothLanguages) {
  for (const StringBlock& block : kTextStringBlocks) {
    for (unsigned id = block.first; id <= block.last; ++id) {
      if (id == kStrErrorMessage) continue;
      EXPECT_FALSE(TextOf(UiLanguage::German, id).empty()) << "German id " << id;
      EXPECT_FALSE(TextOf(UiLanguage::English, id).empty()) << "English id " << id;
    }
  }
  EXPECT_TRUE(TextOf(UiLanguage::English, 999).empty());
}

// A number given twice in a script would let the first row hide the other,
// and the language libraries' string tables refuse it.
TEST(TextTable, GivesEachNumberOnceInEachLanguage) {
  using Rows = std::span<const TextRow>;
  for (Rows rows : {Rows(kGermanTextRows), Rows(kEnglishTextRows)}) {
    std::set<unsigned> seen;
    for (const TextRow& row : rows) EXPECT_TRUE(seen.insert(row.id).second) << "number " << row.id << " twice";
  }
}

// What FormatText fills: "%s" is a place, "%%" a percent sign, anything else
// after '%' is no pattern of ours.
TEST(TextTable, CountsThePlacesFormatTextFills) {
  const struct {
    std::string_view pattern;
    int places;
  } cases[] = {
      {"", 0},          {"no places", 0},        {"%s", 1},        {"%s: %s of %s", 3},
      {"0..100 (%%)", 0}, {"%%s", 0},            {"%%%s", 1},      {"%d", kNotAPattern},
      {"50 %", kNotAPattern}, {"%s %1", kNotAPattern},
  };
  for (const auto& c : cases) EXPECT_EQ(c.places, PlacesOf(c.pattern)) << c.pattern;
}

// A pattern filled with fewer or more arguments in one language would drop or
// misplace a file name; a '%' FormatText does not fill would show as it is.
// Every caller is held to the same count while compiling (i18n/text_id.h).
TEST(TextTable, BothLanguagesHaveTheSamePlaces) {
  for (const StringBlock& block : kTextStringBlocks) {
    for (unsigned id = block.first; id <= block.last; ++id) {
      if (id == kStrErrorMessage) continue;
      const int german = PlacesOf(TextOf(UiLanguage::German, id));
      EXPECT_NE(kNotAPattern, german) << "German id " << id << ": " << TextOf(UiLanguage::German, id);
      EXPECT_EQ(PlacesOf(TextOf(UiLanguage::English, id)), german) << "id " << id;
      EXPECT_EQ(german, AgreedPlacesOf(id)) << "id " << id;
    }
  }
  EXPECT_EQ(kNotAPattern, AgreedPlacesOf(kStrErrorMessage));  // German only
  EXPECT_EQ(kNotAPattern, AgreedPlacesOf(999));
  EXPECT_EQ(4, AgreedPlacesOf(kStrCliSetFollowsA));
}

struct TextCase {
  UiLanguage language;
  unsigned id;
  std::string_view text;
};

// Umlauts arrive as UTF-8, a quote of the catalog as one quote, and "\n" as a
// line break.
constexpr TextCase kTexts[] = {
    {UiLanguage::German, kStrTransmit, "\xC3\x9C" "bertragen"},
    {UiLanguage::English, kStrTransmit, "Transmit"},
    {UiLanguage::German, kStrAboutMenuItem, "&Info \xC3\xBC" "ber TKR20 Konfigurator..."},
    {UiLanguage::English, kStrFileNotValid,
     "The file \"%s\" is not a valid configuration file.\nThe settings were not changed."},
};

TEST(TextTable, ReadsTheCatalogsLiterally) {
  for (const TextCase& c : kTexts) EXPECT_EQ(c.text, TextOf(c.language, c.id)) << "id " << c.id;
}

TEST(TextTable, ModeNamesAndScenePrefixesInUtf8) {
  EXPECT_EQ("SZENE aufrufen", ModeNameOf(UiLanguage::German, 4));
  EXPECT_EQ("OUTPUT set value", ModeNameOf(UiLanguage::English, 7));
  // Mode 7 still has a name, mode 8 is past the end and gives an empty text.
  EXPECT_EQ("", ModeNameOf(UiLanguage::English, 8));
  EXPECT_EQ("Von 0 bis", ScenePrefixOf(UiLanguage::German, 5));
  EXPECT_EQ("Go to", ScenePrefixOf(UiLanguage::English, 4));
  EXPECT_EQ("", ScenePrefixOf(UiLanguage::English, 7));
}

TEST(ToUtf8, EncodesEveryLengthAndReplacesLoneSurrogates) {
  // One, two and three bytes: A, U+00E4 and U+20AC.
  EXPECT_EQ("A\xC3\xA4\xE2\x82\xAC", ToUtf8(L"A\u00E4\u20AC"));
  // Spelled as two units, so the pair must be joined even where wchar_t has 32 bits.
  const wchar_t pair[] = {wchar_t(0xD83D), wchar_t(0xDE00), 0};  // U+1F600 as UTF-16
  EXPECT_EQ("\xF0\x9F\x98\x80", ToUtf8(pair));
  // A low surrogate first and a high one last: each becomes U+FFFD, and the x between them
  // survives.
  const wchar_t lone[] = {wchar_t(0xDC00), L'x', wchar_t(0xD800), 0};
  EXPECT_EQ("\xEF\xBF\xBDx\xEF\xBF\xBD", ToUtf8(lone));
}

}  // namespace
}  // namespace tkr::test
