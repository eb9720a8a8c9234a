/*
 * Checks how the text of a spreadsheet becomes plan rows or a list of errors, and how starter
 * plans are written so that they read back. Plan texts pass through Read, which hands the reader a
 * loader that knows a single file name, so nothing here touches the disk. Two tables hold the
 * accepted and the refused texts, each walked by one loop. Later tests look at the blocks that
 * setting cells produce, at the lookup of locations, and at starter plans made from a file name or
 * from a block. The rule running through the refused texts is that one error leaves the plan
 * without rows.
 */
#include "provision/plan.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <variant>

#include "config/panel_model.h"
#include "config/setting_edit.h"
#include "tests/support/test_blocks.h"

namespace tkr::provision {
namespace {

// What a.tkr holds, with the byte pairs in the order 1A, 1B, 2A, 2B. The last level byte 0x57
// matters: encoding the side again turns it into 0x58, which lets a test tell an untouched copy of
// the file from a block that went through the settings.
const ConfigBlock kFileBlock = test::BlockOf(0x00, {{{0xFF, 0x00}, {0xFF, 0x00}, {0x85, 0x43}, {0x0A, 0x57}}});

// .tkr files the plans of these tests name; any other name is missing.
std::string LoadTestFile(const std::string& name, ConfigBlock& block) {
  // The returned text is the error and an empty one means success. The block is left as it was on
  // failure, and the "missing file" case looks for part of this wording in the plan's message.
  if (name != "a.tkr") return "the file " + name + " cannot be read";
  block = kFileBlock;
  return {};
}

Plan Read(std::string_view text) { return ReadPlan(text, LoadTestFile); }

// Bytes with NULs in them, as UTF-16 holds them.
template <std::size_t N>
constexpr std::string_view Bytes(const char (&text)[N]) {
  // Takes the length from the array and drops only the terminator the compiler adds. Built from a
  // plain pointer, the view would end at the first NUL, which in UTF-16LE text is the second byte
  // of the first letter.
  return {text, N - 1};
}

// Joins the errors into one text, so a failed expectation shows what the reader objected to.
std::string Errors(const Plan& plan) {
  std::string all;
  for (const PlanError& error : plan.errors) all += DescribePlanError(error, UiLanguage::English) + "\n";
  return all;
}

// The expected locations are in UTF-8 whatever the encoding of the text, so a case checks the
// conversion as well as the splitting into cells.
struct GoodCase {
  std::string_view name;
  std::string_view text;
  std::vector<std::string> locations;
  TextEncoding encoding;
  char separator;
};

// The separator cases put more of the wrong character into the rows than the header has of the
// right one: "Ort;Notiz" decides for the semicolon although "Flur;a, b, c, d, e, f" is full of
// commas. In the UTF-16LE case the units D83D and DE42 are a surrogate pair that must come out as
// one character, U+1F642, in four UTF-8 bytes.
const GoodCase kGood[] = {
    {"bom", "\xEF\xBB\xBFlocation,file\nFlur,a.tkr\n", {"Flur"}, TextEncoding::kUtf8WithBom, ','},
    {"windows-1252", "Ort;Datei\nB\xFCro 1.04;a.tkr\r\n", {"B\xC3\xBCro 1.04"}, TextEncoding::kWindows1252, ';'},
    {"semicolon, quoted separator", "location;file;note\n\"Flur; Ost\";a.tkr;\"a, b\"\n", {"Flur; Ost"},
     TextEncoding::kUtf8, ';'},
    {"comma, quoted separator and quote", "location,file\n\"Flur, \"\"Ost\"\"\",a.tkr\n", {"Flur, \"Ost\""},
     TextEncoding::kUtf8, ','},
    {"quoted line breaks", "location,note,file\n\"Flur, Ost\",\"two\r\nlines\",a.tkr\nKeller,\"a\nb\",a.tkr",
     {"Flur, Ost", "Keller"}, TextEncoding::kUtf8, ','},
    {"columns in any order, German", "Notiz;Adresse;Ort;Wippen\n;0x42;Flur;1\n", {"Flur"}, TextEncoding::kUtf8, ';'},
    {"separator from the header only, notes full of commas", "Ort;Notiz\nFlur;a, b, c, d, e, f\nKeller;1,2,3,4,5\n",
     {"Flur", "Keller"}, TextEncoding::kUtf8, ';'},
    {"separator from the first line that is not blank", "\n  \n;;;\nOrt;Notiz\nFlur;a, b, c\n", {"Flur"},
     TextEncoding::kUtf8, ';'},
    {"tab", "location\tfile\tnote\nFlur, Ost\ta.tkr\ta; b\n", {"Flur, Ost"}, TextEncoding::kUtf8, '\t'},
    {"Excel's sep= line", "sep=;\nOrt\nFlur, Ost\n", {"Flur, Ost"}, TextEncoding::kUtf8, ';'},
    {"sep= line of any letter case and separator, CR LF", "SEP=|\r\nOrt|Datei\r\nFlur, Ost; 1|a.tkr\r\n",
     {"Flur, Ost; 1"}, TextEncoding::kUtf8, '|'},
    {"sep= after a UTF-8 byte-order mark", "\xEF\xBB\xBFsep=;\nOrt\nFlur, 1\n", {"Flur, 1"},
     TextEncoding::kUtf8WithBom, ';'},
    {"rows of only separators and blanks are blank", "Ort;Datei\n;;\nFlur;a.tkr\n ; \n;\"\"\n", {"Flur"},
     TextEncoding::kUtf8, ';'},
    {"empty headings and blank cells where nothing is", "location,,file,,\nFlur,,a.tkr,,\nKeller,  ,a.tkr,,,,\n",
     {"Flur", "Keller"}, TextEncoding::kUtf8, ','},
    // Excel's "Unicode text": UTF-16LE with byte-order mark, tab-separated.
    {"UTF-16LE", Bytes("\xFF\xFEO\0r\0t\0\t\0D\0\x61\0t\0\x65\0i\0\r\0\n\0B\0\xFC\0r\0o\0 \0"
                                  "\x3D\xD8\x42\xDE\t\0a\0.\0t\0k\0r\0\r\0\n\0"),
     {"B\xC3\xBCro \xF0\x9F\x99\x82"}, TextEncoding::kUtf16Le, '\t'},
    {"UTF-16BE", Bytes("\xFE\xFF\0O\0r\0t\0;\0N\0o\0t\0i\0z\0\n\0F\0l\0u\0r\0;\0a\0,\0b\0\n"),
     {"Flur"}, TextEncoding::kUtf16Be, ';'},
};

TEST(PlanReader, ReadsWhatSpreadsheetsSave) {
  for (const GoodCase& good : kGood) {
    const Plan plan = Read(good.text);
    // Stops the whole test at the first text that is refused, since the comparisons below would
    // only repeat that failure; the cases after it are then not run.
    ASSERT_TRUE(plan.errors.empty()) << good.name << ":\n" << Errors(plan);
    std::vector<std::string> locations;
    for (const PlanRow& row : plan.rows) locations.push_back(row.location);
    EXPECT_EQ(good.locations, locations) << good.name;
    EXPECT_EQ(good.encoding, plan.encoding) << good.name;
    EXPECT_EQ(good.separator, plan.separator) << good.name;
  }
}

// Row and column say where the first error must point. Row 0 with an empty column is for a text
// that cannot be decoded, where there are no cells to name yet.
struct BadCase {
  std::string_view name;
  std::string_view text;
  std::size_t row;
  std::string_view column;
  std::string_view words;  // part of the message
};

// A column without a heading is named by its letter: in "Flur,a.tkr,,,x," the x is the fifth cell,
// so the column is E, and the blank cell after it is not counted. Byte positions count from 0 and
// include the byte-order mark: two bytes of mark and three letters of two bytes put the odd byte
// at 8.
const BadCase kBad[] = {
    {"duplicate location", "location,file\nFlur,a.tkr\nKeller,a.tkr\nFlur,a.tkr\n", 4, "location", "already in row 2"},
    {"unknown column", "location,fiel\nFlur,a.tkr\n", 1, "fiel", "unknown column"},
    {"column twice", "Ort;location\nFlur;Flur\n", 1, "location", "twice"},
    {"no location column", "file\na.tkr\n", 1, "location", "no column location"},
    {"empty location", "location,file\n  ,a.tkr\n", 2, "location", "empty"},
    {"bad cell", "location;1A\nFlur;mode=go-to-scene scene=33\n", 2, "1A", "scene=33 is out of range"},
    {"bad cell after a cell with a line break", "location,note,2B\nA,\"x\ny\",\nC,,mode=bogus\n", 3, "2B",
     "no such mode"},
    {"file and setting columns mixed", "location,file,2A\nFlur,a.tkr,mode=deadman\n", 2, "2A", "either a file"},
    {"base and file mixed", "location,file,base\nFlur,a.tkr,a.tkr\n", 2, "base", "either a file"},
    {"missing file", "location,file\nFlur,b.tkr\n", 2, "file", "b.tkr cannot be read"},
    {"bad address", "location,address,file\nFlur,0x41,a.tkr\n", 2, "address", "no even bus address"},
    {"cell names another side", "location,1A\nFlur,2A mode=deadman\n", 2, "1A", "names the key side 2A"},
    {"rockers out of range", "location,rockers\nFlur,3\n", 2, "rockers", "rockers=3"},
    {"more cells than headings", "location,file\nFlur,a.tkr,x\n", 2, "C", "3 cells"},
    {"more cells than headings, blank ones between", "location,file,,\nFlur,a.tkr,,,x,\n", 2, "E",
     "5 cells but the header only 2"},
    {"a cell under an empty heading", "location,,file\nFlur,x,a.tkr\n", 2, "B", "no heading in row 1"},
    {"open quote", "location,file\n\"Flur,a.tkr\n", 2, "location", "not closed"},
    {"open quote in a later cell", "location,file,note\nFlur,a.tkr,\"x\nKeller,a.tkr,\n", 2, "note", "not closed"},
    {"open quote beyond the headings", "location\nFlur,\"x\n", 2, "B", "not closed"},
    {"open quote in the header", "location,\"file\nFlur,a.tkr\n", 1, "B", "not closed"},
    // Rows as the spreadsheet numbers them: blank rows count, a line break
    // in a quoted cell does not, Excel's sep= line is no row.
    {"blank line before a bad row", "location,1A\n\nFlur,mode=bogus\n", 3, "1A", "no such mode"},
    {"row of separators before a bad row", "location;1A\n;\n ; \nFlur;mode=bogus\n", 4, "1A", "no such mode"},
    {"blank lines before the header", "\r\n\r\nlocation,fiel\r\nFlur,x\r\n", 3, "fiel", "unknown column"},
    {"line breaks in cells and blank rows", "location,note,1A\nA,\"x\n\ny\",\n\nC,\"1\r\n2\",mode=bogus\n", 4, "1A",
     "no such mode"},
    {"after a sep= line", "sep=;\nOrt;1A\nFlur;mode=bogus\n", 2, "1A", "no such mode"},
    {"UTF-16 row numbers", Bytes("\xFF\xFE\n\0 \0\n\0l\0o\0c\0\n\0"), 3, "loc", "unknown column"},
    // One location, one line of text: the journal keeps it on one line.
    {"line break in a location", "location,file\n\"Flur\nOst\",a.tkr\n", 2, "location", "control character (U+000A)"},
    {"carriage return in a location", "location,file\n\"Flur\rOst\",a.tkr\n", 2, "location", "(U+000D)"},
    {"tab in a location", "location;file\nFlur\tOst;a.tkr\n", 2, "location", "(U+0009)"},
    {"other C0 control in a location", "location,file\nFlur\x01,a.tkr\n", 2, "location", "(U+0001)"},
    {"DEL in a location", "location,file\nFl\x7Fur,a.tkr\n", 2, "location", "(U+007F)"},
    {"C1 control in a location", "location,file\nFlur \xC2\x85 Ost,a.tkr\n", 2, "location", "(U+0085)"},
    {"line separator in a location", "location,file\nFlur\xE2\x80\xA8Ost,a.tkr\n", 2, "location", "(U+2028)"},
    // Locations that differ only in letter case are one.
    {"location repeated in other letters", "location\nFlur\nKeller\nFLUR\n", 4, "location",
     "'FLUR' is already in row 2 as 'Flur'"},
    {"umlauts repeated in other letters", "Ort\nB\xC3\xBCro 1\nB\xC3\x9CRO 1\n", 3, "Ort", "as 'B\xC3\xBCro 1'"},
    {"UTF-16 cut at an odd byte", Bytes("\xFF\xFEl\0o\0c\0x"), 0, "", "breaks off at byte 8"},
    {"UTF-16 with a lone surrogate", Bytes("\xFF\xFEl\0\x00\xDCo\0"), 0, "", "breaks off at byte 4"},
};

TEST(PlanReader, EveryErrorNamesRowAndColumnAndNoRowIsLeft) {
  for (const BadCase& bad : kBad) {
    const Plan plan = Read(bad.text);
    ASSERT_FALSE(plan.errors.empty()) << bad.name;
    EXPECT_TRUE(plan.rows.empty()) << bad.name << ": a plan in error gives no row to provision";
    // Only the first error is compared, so a text with several faults must report the one in the
    // table first.
    const PlanError& error = plan.errors.front();
    EXPECT_EQ(bad.row, error.row) << bad.name;
    EXPECT_EQ(bad.column, error.column) << bad.name;
    const std::string message = PlanErrorText(error, UiLanguage::English);
    EXPECT_NE(std::string::npos, message.find(bad.words)) << bad.name << ": " << message;
  }
}

// Each fault of a plan is named at once, so one round in the spreadsheet
// mends them all: a repeated location too where its first row has a fault.
TEST(PlanReader, ALocationRepeatedAfterAFaultyRowIsNamedToo) {
  // Row 2 fails for its mode and row 3 is sound but for the repeated name. Both errors must come,
  // in row order, which requires the reader to remember the location of a row it has already
  // refused.
  const Plan plan = Read("location,1A\nFlur,mode=bogus\nFlur,mode=deadman\n");
  ASSERT_EQ(2u, plan.errors.size()) << Errors(plan);
  EXPECT_EQ(2u, plan.errors[0].row);
  EXPECT_EQ("1A", plan.errors[0].column);
  EXPECT_EQ("row 3, column location: the location 'Flur' is already in row 2; each location once",
            DescribePlanError(plan.errors[1], UiLanguage::English));
}

TEST(PlanReader, OneBadRowAmongGoodOnesStillRefusesThePlan) {
  const Plan plan = Read("location,1A\nFlur,mode=deadman\nKeller,mode=jump\nDach,mode=deadman\n");
  // Exactly one error: the sound row after the bad one is still read and adds none of its own.
  ASSERT_EQ(1u, plan.errors.size()) << Errors(plan);
  EXPECT_EQ("row 3, column 1A: mode=jump: no such mode; the modes are 0 dim-2-button, 1 on-off-2-button, "
            "2 dim-1-button, 3 on-off-1-button, 4 go-to-scene, 5 jump-scenes, 6 deadman, 7 direct-level",
            DescribePlanError(plan.errors.front(), UiLanguage::English));
  EXPECT_TRUE(plan.rows.empty());
}

TEST(PlanReader, SettingCellsApplyOverTheBaseFileOrTheZeroBlock) {
  // Flur lays settings over a file, Keller has settings and no base, and Dach has a base and
  // nothing else. The empty cells count as not given, so Flur's blank rockers cell does not
  // disturb the file's value.
  const Plan plan = Read(
      "location,base,rockers,2A,address,note\n"
      "Flur,a.tkr,,mode=deadman address=group:4,,\n"
      "Keller,,1,,0x44,Notiz\n"
      "Dach,a.tkr,,,,\n");
  ASSERT_TRUE(plan.errors.empty()) << Errors(plan);
  // 2A: group 4 in bits 4..1 with the group bit and the selector (0x89),
  // mode 6 without scene (0x06). Rocker 1 stays as the file has it; 2B is
  // encoded again with its A side, as the transfer encodes it: its level
  // 0x57 comes back as 0x58, the level of the nearest percentage.
  EXPECT_EQ(test::BlockOf(0x00, {{{0xFF, 0x00}, {0xFF, 0x00}, {0x89, 0x06}, {0x0A, 0x58}}}), plan.rows[0].block);
  EXPECT_EQ("a.tkr", plan.rows[0].file);

  // The initialiser sets the first byte and the language zeroes the rest, which makes this the
  // zero block with one change.
  const ConfigBlock oneRocker = {0x01};  // the rocker byte says one rocker; all else zero
  EXPECT_EQ(oneRocker, plan.rows[1].block) << "without base the settings go over the all-zero block";
  EXPECT_EQ(std::optional<std::uint8_t>(0x44), plan.rows[1].address);
  EXPECT_EQ("Notiz", plan.rows[1].note);
  // Here the last byte stays 0x57, unlike in Flur's row: with no setting to apply, the file's
  // block is not encoded again.
  EXPECT_EQ(kFileBlock, plan.rows[2].block) << "a base without settings is the file";
  // The third data row is row 4, as the header counts as row 1.
  EXPECT_EQ(4u, plan.rows[2].row);
}

TEST(PlanReader, ALocationIsFoundInAnyLetterCase) {
  const Plan plan = Read("Ort;Datei\nB\xC3\xBCro 1;a.tkr\nKeller;a.tkr\n");
  ASSERT_TRUE(plan.errors.empty()) << Errors(plan);
  // Only the letter case differs, and the pointer is asserted before the next line reads through
  // it. The location comes back as the plan spells it, not as it was asked for.
  ASSERT_NE(nullptr, plan.Find("b\xC3\xBCRO 1"));
  EXPECT_EQ("B\xC3\xBCro 1", plan.Find("b\xC3\xBCRO 1")->location);
  // Folding the case does not strip the umlaut, so a plain u is another location.
  EXPECT_EQ(nullptr, plan.Find("Buro 1"));
}

TEST(PlanReader, StarterPlansReadBackInTheSpreadsheetsOwnSeparator) {
  for (const UiLanguage language : {UiLanguage::English, UiLanguage::German}) {
    // The empty name asks for the starter with setting cells, the other for one that names a file.
    // It has to be a.tkr, the one name the test loader can read.
    for (const std::string file : {"", "a.tkr"}) {
      const std::string text = StarterPlan(file, language);
      const Plan plan = Read(text);
      EXPECT_TRUE(plan.errors.empty()) << text << ":\n" << Errors(plan);
      EXPECT_EQ(1u, plan.rows.size()) << text;
      EXPECT_EQ(language == UiLanguage::German ? ';' : ',', plan.separator) << text;
      // The text up to the first separator of either kind is the first heading, which must be in
      // the language asked for.
      EXPECT_EQ(language == UiLanguage::German ? "Ort" : "location", text.substr(0, text.find_first_of(";,")));
    }
  }
}

// A block set up by the set syntax, side by side over the zero block.
ConfigBlock BlockBySettings(const std::vector<std::pair<std::optional<KeySide>, std::string>>& edits) {
  // Starts from all zeros, so whatever the edits do not mention stays zero.
  ConfigBlock block{};
  for (const auto& [side, words] : edits) {
    // std::get throws if the words did not parse, so a typing error in a test's settings ends that
    // test instead of leaving a half-built block behind.
    auto edit = std::get<SettingEdit>(ParseSettingEdit(SettingWords(words), false));
    // The words name no key side, so it is set after parsing. It stays empty for the rocker count,
    // which belongs to the whole block.
    edit.side = side;
    // Each edit works on the result of the one before, so the order of the list counts; the tests
    // put the rocker count first.
    block = std::get<ConfigBlock>(ApplySettingEdit(block, edit));
  }
  return block;
}

// The example row of a plan begun from a configuration the window held: read
// back by the plan reader, every key side that has settings of its own does
// what it did in the held block.
TEST(PlanReader, StarterPlanFromABlockDescribesIt) {
  // The empty side comes first and sets the count to one rocker, and only the sides 1A and 1B are
  // given settings.
  const ConfigBlock oneRocker = BlockBySettings({{std::nullopt, "rockers=1"},
                                                 {KeySide::k1A, "mode=on-off-1-button address=device:17"},
                                                 {KeySide::k1B, "mode=jump-scenes scene=7 address=group:15"}});
  const ConfigBlock scenes = BlockBySettings({{KeySide::k1A, "mode=go-to-scene scene=0 address=group:3"},
                                              {KeySide::k2A, "mode=deadman address=device:63"},
                                              {KeySide::k2B, "mode=direct-level level=100 address=all"}});
  // The blocks differ in what the written row has to carry: one comes from file bytes, one has a
  // single rocker, and one mixes scene, deadman and level sides and leaves 1B without settings.
  for (const ConfigBlock& example : {kFileBlock, oneRocker, scenes}) {
    for (const UiLanguage language : {UiLanguage::English, UiLanguage::German}) {
      const std::string text = StarterPlan(example, language);
      const Plan plan = Read(text);
      ASSERT_TRUE(plan.errors.empty()) << text << ":\n" << Errors(plan);
      ASSERT_EQ(1u, plan.rows.size()) << text;
      // Models are compared and not bytes, because a setting written out and read back may be
      // encoded differently while meaning the same, as the level 0x57 that returns as 0x58.
      const PanelModel held = ModelOfBlock(example);
      const PanelModel read = ModelOfBlock(plan.rows[0].block);
      EXPECT_EQ(ShowsOneRocker(held), ShowsOneRocker(read)) << text;
      for (KeySide side : kKeySides) {
        // A side not in use in the held block is passed over, so the test makes no demand on what
        // the row read back has there.
        if (!IsSideInUse(held, side)) continue;
        EXPECT_EQ(FactsOf(held, side), FactsOf(read, side)) << KeySideName(side) << " of\n" << text;
      }
    }
  }
}

// The block the settings starter's example gives makes the same starter.
TEST(PlanReader, StarterPlanFromABlockWritesItsSettingCells) {
  // These are the settings of the starter's own example, repeated by hand. A change to that
  // example has to be made here too, or the texts below differ.
  const ConfigBlock example = BlockBySettings({{std::nullopt, "rockers=2"},
                                               {KeySide::k1A, "mode=dim-2-button address=all"},
                                               {KeySide::k2A, "mode=go-to-scene scene=3 address=group:2"},
                                               {KeySide::k2B, "mode=direct-level level=50 address=device:5"}});
  for (const UiLanguage language : {UiLanguage::English, UiLanguage::German}) {
    // Compares the whole text, headings and notes included, so the two ways to a starter plan
    // cannot drift apart in either language.
    EXPECT_EQ(StarterPlan("", language), StarterPlan(example, language));
  }
}

}  // namespace
}  // namespace tkr::provision
