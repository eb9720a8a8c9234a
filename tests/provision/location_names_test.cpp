/*
 * Checks how a location's name becomes a file name and when two locations count as the same.
 * FileNameOf makes one name fit for Windows, and FileNamesOf does so for a list and keeps the
 * results apart. LocationKey gives the form in which letter case no longer matters.
 * ControlCharacterIn and CodePointName find and name characters that are not wanted in a location.
 */
#include "provision/location_names.h"

#include <gtest/gtest.h>

namespace tkr::provision {
namespace {

struct FileNameCase {
  std::string_view location;
  std::string_view name;
};

const FileNameCase kFileNames[] = {
    {"Flur 1.OG", "Flur 1.OG"},
    {"B\xC3\xBCro 1/04", "B\xC3\xBCro 1_04"},
    {"a<b>c:d\"e\\f|g?h*i", "a_b_c_d_e_f_g_h_i"},
    {"Flur\x01", "Flur_"},
    {"Flur. ", "Flur"},
    {"...", "_"},
    {"", "_"},
    // Names Windows keeps for devices, in any letter case, also before a dot.
    {"CON", "CON_"},
    {"nul", "nul_"},
    {"Aux.1", "Aux_.1"},
    {"prn .x", "prn_ .x"},
    {"COM1", "COM1_"},
    {"lpt9", "lpt9_"},
    {"COM0", "COM0_"},
    {"COM\xC2\xB9", "COM\xC2\xB9_"},
    {"lpt\xC2\xB3", "lpt\xC2\xB3_"},
    {"CONIN$", "CONIN$_"},
    {"conout$", "conout$_"},
    {"CONSOLE", "CONSOLE"},
    {"COM10", "COM10"},
    {"Flur CON", "Flur CON"},
    {"NUL.", "NUL_"},
};

TEST(LocationNames, EveryLocationGetsAFileNameWindowsTakes) {
  for (const FileNameCase& test : kFileNames) {
    EXPECT_EQ(test.name, FileNameOf(test.location)) << test.location;
  }
}

TEST(LocationNames, ALongLocationIsCutBetweenCharacters) {
  std::string location;
  for (int i = 0; i < 150; ++i) location += "\xC3\xBC";  // 300 bytes
  const std::string name = FileNameOf(location);
  EXPECT_EQ(200u, name.size());
  EXPECT_EQ(location.substr(0, 200), name);
  // The extra x shifts the letters by one byte: 1 + 99 * 2 = 199, and the next letter would take
  // bytes 200 and 201. It is left out whole.
  const std::string odd = "x" + location;
  EXPECT_EQ(199u, FileNameOf(odd).size()) << "no half of a character at the end";
}

TEST(LocationNames, LetterCaseDoesNotTellLocationsApart) {
  const std::pair<std::string_view, std::string_view> kSame[] = {
      {"flur 1.og", "FLUR 1.OG"},
      {"b\xC3\xBCro \xC3\xA4\xC3\xB6", "B\xC3\x9CRO \xC3\x84\xC3\x96"},       // büro äö, BÜRO ÄÖ
      {"\xC3\xBF", "\xC5\xB8"},                                                // ÿ, Ÿ
      {"\xC5\x82\xC3\xB3" "d\xC5\xBA", "\xC5\x81\xC3\x93""D\xC5\xB9"},            // łódź, ŁÓDŹ
      {"\xCF\x83\xCF\x82", "\xCE\xA3\xCE\xA3"},                                // σς, ΣΣ
      {"\xD0\xBA\xD0\xBE\xD1\x80\xD0\xB8\xD0\xB4\xD0\xBE\xD1\x80",  // коридор, КОРИДОР
       "\xD0\x9A\xD0\x9E\xD0\xA0\xD0\x98\xD0\x94\xD0\x9E\xD0\xA0"},
      {"\xD1\x91", "\xD0\x81"},                                                // ё, Ё
  };
  for (const auto& [small, capital] : kSame) {
    EXPECT_EQ(LocationKey(capital), LocationKey(small)) << small;
    // The key is the capital form itself. Both small sigmas therefore give the same key.
    EXPECT_EQ(capital, LocationKey(small)) << small;
  }
  // The literal with ß is split before the e because a hex escape takes in all hex digits that
  // follow it.
  const std::pair<std::string_view, std::string_view> kOther[] = {
      {"stra\xC3\x9F" "e", "STRASSE"},  // one letter for one, as Windows compares
      {"B\xC3\xBCro", "Buro"},
      {"Flur 1", "Flur 2"},
  };
  for (const auto& [a, b] : kOther) EXPECT_NE(LocationKey(a), LocationKey(b)) << a;
}

TEST(LocationNames, ControlCharactersAreFoundAndNamed) {
  const std::pair<std::string_view, char32_t> kControls[] = {
      {"a\nb", 0x0A}, {"\tb", 0x09}, {"b\r", 0x0D}, {std::string_view("a\0b", 3), 0x00}, {"a\x1F", 0x1F},
      {"a\x7F", 0x7F}, {"a\xC2\x80", 0x80}, {"a\xC2\x9F", 0x9F}, {"a\xE2\x80\xA8", 0x2028}, {"a\xE2\x80\xA9", 0x2029},
  };
  for (const auto& [text, control] : kControls) EXPECT_EQ(control, ControlCharacterIn(text)) << text;
  // These are the neighbours of the ranges above: U+00A0 follows the last control at U+009F,
  // U+2027 and U+202A enclose the two separators, and ~ stands just before U+007F.
  for (std::string_view clean : {"Flur 1.OG", "B\xC3\xBCro \xC2\xA0 1", "\xE2\x80\xA7 \xE2\x80\xAA", "~"}) {
    EXPECT_FALSE(ControlCharacterIn(clean).has_value()) << clean;
  }
  EXPECT_EQ("U+000A", CodePointName(0x0A));
  EXPECT_EQ("U+2028", CodePointName(0x2028));
}

// The report's pictures: one file each, even where Windows would see two
// names as one.
TEST(LocationNames, EachLocationGetsAFileOfItsOwn) {
  const std::vector<std::string> locations = {"a_b", "A_B", "a:b", "Flur", "a_b-2", "a?b"};
  // A number is added until the name is free, ignoring letter case. A_B becomes A_B-2, so a:b has
  // to go on to a_b-3. The location a_b-2 then finds its own name taken by A_B-2 and becomes
  // a_b-2-2.
  EXPECT_EQ((std::vector<std::string>{"a_b", "A_B-2", "a_b-3", "Flur", "a_b-2-2", "a_b-4"}), FileNamesOf(locations));
  EXPECT_TRUE(FileNamesOf({}).empty());
}

}  // namespace
}  // namespace tkr::provision
