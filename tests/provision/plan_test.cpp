#include "provision/plan.h"

#include <gtest/gtest.h>

#include <map>

#include "config/setting_edit.h"
#include "tests/support/test_blocks.h"

namespace tkr::provision {
namespace {

const ConfigBlock kFileBlock = test::BlockOf(0x00, {{{0xFF, 0x00}, {0xFF, 0x00}, {0x85, 0x43}, {0x0A, 0x57}}});

// .tkr files the plans of these tests name; any other name is missing.
std::string LoadTestFile(const std::string& name, ConfigBlock& block) {
  if (name != "a.tkr") return "the file " + name + " cannot be read";
  block = kFileBlock;
  return {};
}

Plan Read(std::string_view text) { return ReadPlan(text, LoadTestFile); }

std::string Errors(const Plan& plan) {
  std::string all;
  for (const PlanError& error : plan.errors) all += DescribePlanError(error, UiLanguage::English) + "\n";
  return all;
}

struct GoodCase {
  std::string_view name;
  std::string_view text;
  std::vector<std::string> locations;
  TextEncoding encoding;
  char separator;
};

const GoodCase kGood[] = {
    {"bom", "\xEF\xBB\xBFlocation,file\nFlur,a.tkr\n", {"Flur"}, TextEncoding::kUtf8WithBom, ','},
    {"windows-1252", "Ort;Datei\nB\xFCro 1.04;a.tkr\r\n", {"B\xC3\xBCro 1.04"}, TextEncoding::kWindows1252, ';'},
    {"semicolon, quoted separator", "location;file;note\n\"Flur; Ost\";a.tkr;\"a, b\"\n", {"Flur; Ost"},
     TextEncoding::kUtf8, ';'},
    {"comma, quoted separator and quote", "location,file\n\"Flur, \"\"Ost\"\"\",a.tkr\n", {"Flur, \"Ost\""},
     TextEncoding::kUtf8, ','},
    {"quoted line breaks", "location,note,file\n\"Flur\nOst\",\"two\r\nlines\",a.tkr\nKeller,,a.tkr",
     {"Flur\nOst", "Keller"}, TextEncoding::kUtf8, ','},
    {"columns in any order, German", "Notiz;Adresse;Ort;Wippen\n;0x42;Flur;1\n", {"Flur"}, TextEncoding::kUtf8, ';'},
};

TEST(PlanReader, ReadsWhatSpreadsheetsSave) {
  for (const GoodCase& good : kGood) {
    const Plan plan = Read(good.text);
    ASSERT_TRUE(plan.errors.empty()) << good.name << ":\n" << Errors(plan);
    std::vector<std::string> locations;
    for (const PlanRow& row : plan.rows) locations.push_back(row.location);
    EXPECT_EQ(good.locations, locations) << good.name;
    EXPECT_EQ(good.encoding, plan.encoding) << good.name;
    EXPECT_EQ(good.separator, plan.separator) << good.name;
  }
}

struct BadCase {
  std::string_view name;
  std::string_view text;
  std::size_t row;
  std::string_view column;
  std::string_view words;  // part of the message
};

const BadCase kBad[] = {
    {"duplicate location", "location,file\nFlur,a.tkr\nKeller,a.tkr\nFlur,a.tkr\n", 4, "location", "already in row 2"},
    {"unknown column", "location,fiel\nFlur,a.tkr\n", 1, "fiel", "unknown column"},
    {"column twice", "Ort;location\nFlur;Flur\n", 1, "location", "twice"},
    {"no location column", "file\na.tkr\n", 1, "location", "no column location"},
    {"empty location", "location,file\n  ,a.tkr\n", 2, "location", "empty"},
    {"bad cell", "location;1A\nFlur;mode=go-to-scene scene=33\n", 2, "1A", "scene=33 is out of range"},
    {"bad cell after a cell with a line break", "location,note,2B\n\"A\nB\",x,\nC,,mode=bogus\n", 3, "2B",
     "no such mode"},
    {"file and setting columns mixed", "location,file,2A\nFlur,a.tkr,mode=deadman\n", 2, "2A", "either a file"},
    {"base and file mixed", "location,file,base\nFlur,a.tkr,a.tkr\n", 2, "base", "either a file"},
    {"missing file", "location,file\nFlur,b.tkr\n", 2, "file", "b.tkr cannot be read"},
    {"bad address", "location,address,file\nFlur,0x41,a.tkr\n", 2, "address", "no even bus address"},
    {"cell names another side", "location,1A\nFlur,2A mode=deadman\n", 2, "1A", "names the key side 2A"},
    {"rockers out of range", "location,rockers\nFlur,3\n", 2, "rockers", "rockers=3"},
    {"more cells than headings", "location,file\nFlur,a.tkr,x\n", 2, "", "3 cells"},
    {"open quote", "location,file\n\"Flur,a.tkr\n", 2, "", "not closed"},
};

TEST(PlanReader, EveryErrorNamesRowAndColumnAndNoRowIsLeft) {
  for (const BadCase& bad : kBad) {
    const Plan plan = Read(bad.text);
    ASSERT_FALSE(plan.errors.empty()) << bad.name;
    EXPECT_TRUE(plan.rows.empty()) << bad.name << ": a plan in error gives no row to provision";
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
  const Plan plan = Read("location,1A\nFlur,mode=bogus\nFlur,mode=deadman\n");
  ASSERT_EQ(2u, plan.errors.size()) << Errors(plan);
  EXPECT_EQ(2u, plan.errors[0].row);
  EXPECT_EQ("1A", plan.errors[0].column);
  EXPECT_EQ("row 3, column location: the location 'Flur' is already in row 2; each location once",
            DescribePlanError(plan.errors[1], UiLanguage::English));
}

TEST(PlanReader, OneBadRowAmongGoodOnesStillRefusesThePlan) {
  const Plan plan = Read("location,1A\nFlur,mode=deadman\nKeller,mode=jump\nDach,mode=deadman\n");
  ASSERT_EQ(1u, plan.errors.size()) << Errors(plan);
  EXPECT_EQ("row 3, column 1A: mode=jump: no such mode; the modes are 0 dim-2-button, 1 on-off-2-button, "
            "2 dim-1-button, 3 on-off-1-button, 4 go-to-scene, 5 jump-scenes, 6 deadman, 7 direct-level",
            DescribePlanError(plan.errors.front(), UiLanguage::English));
  EXPECT_TRUE(plan.rows.empty());
}

TEST(PlanReader, SettingCellsApplyOverTheBaseFileOrTheZeroBlock) {
  const Plan plan = Read(
      "location,base,rockers,2A,address,note\n"
      "Flur,a.tkr,,mode=deadman address=group:4,,\n"
      "Keller,,1,,0x44,Notiz\n"
      "Dach,a.tkr,,,,\n");
  ASSERT_TRUE(plan.errors.empty()) << Errors(plan);
  SettingEdit deadman;
  deadman.side = KeySide::k2A;
  deadman.values = {{"mode", "deadman"}, {"address", "group:4"}};
  EXPECT_EQ(std::get<ConfigBlock>(ApplySettingEdit(kFileBlock, deadman)), plan.rows[0].block);
  EXPECT_EQ("a.tkr", plan.rows[0].file);

  ConfigBlock oneRocker{};
  oneRocker[kRockerByteIndex] = std::get<ConfigBlock>(ApplySettingEdit({}, {std::nullopt, {{"rockers", "1"}}}))[0];
  EXPECT_EQ(oneRocker, plan.rows[1].block) << "without base the settings go over the all-zero block";
  EXPECT_EQ(std::optional<std::uint8_t>(0x44), plan.rows[1].address);
  EXPECT_EQ("Notiz", plan.rows[1].note);
  EXPECT_EQ(kFileBlock, plan.rows[2].block) << "a base without settings is the file";
  EXPECT_EQ(4u, plan.rows[2].row);
}

TEST(PlanReader, StarterPlansReadBackInTheSpreadsheetsOwnSeparator) {
  for (const UiLanguage language : {UiLanguage::English, UiLanguage::German}) {
    for (const std::string file : {"", "a.tkr"}) {
      const std::string text = StarterPlan(file, language);
      const Plan plan = Read(text);
      EXPECT_TRUE(plan.errors.empty()) << text << ":\n" << Errors(plan);
      EXPECT_EQ(1u, plan.rows.size()) << text;
      EXPECT_EQ(language == UiLanguage::German ? ';' : ',', plan.separator) << text;
      EXPECT_EQ(language == UiLanguage::German ? "Ort" : "location", text.substr(0, text.find_first_of(";,")));
    }
  }
}

}  // namespace
}  // namespace tkr::provision
