// Reports of typical configurations against files checked by eye. After a
// wanted change, TKR_UPDATE_GOLDEN=1 rewrites them; look at the diff (and a
// rendering) before committing.
#include <gtest/gtest.h>

#include <cstdlib>

#include "report/report_file.h"
#include "tests/report/report_tools.h"

namespace tkr::test {
namespace {

using namespace testing_report;
namespace fs = std::filesystem;

struct GoldenCase {
  const char* name;
  ConfigBlock block;
  UiLanguage language;
  const char* source;
};

const GoldenCase kGoldenCases[] = {
    // The simulator's switch: 1A dims both ways on all, 1B follows, 2A scene 3 on group 2, 2B 50 % on device 5.
    {"simulator_default_de", DefaultBlock(), UiLanguage::German, "Wandtaster an I2C-Adresse 0x40, USB-Dongle 0x1503"},
    // One rocker: 1A jumps through scenes 0..7 on group 15, 1B dead-man on device 63; rocker 2's bytes unused.
    {"one_rocker_en", MakeBlock(1, {0x9F, 0x7F, 0x85, 0x0A}, {0x75, 0x06, 0x34, 0x7E}), UiLanguage::English,
     "C:\\Users\\Elektro\\Documents\\TOLMEX\\TKR20 Konfigurator\\Halle 3 & Lager.tkr"},
    // Four sides of their own: 1-button dim on device 0, 1-button on/off on all, 100 % on group 7, scenes 0..15 on all.
    {"four_own_sides_de", MakeBlock(0, {0x01, 0xFF, 0x8E, 0xFF}, {0x02, 0x03, 0xFB, 0xF5}), UiLanguage::German,
     "/home/elektro/B\xC3\xBCro \"Nord\".tkr"},
    // Two-button modes on both rockers: each B side follows its A side.
    {"two_button_rockers_en", MakeBlock(0, {0x87, 0x87, 0xFF, 0xFF}, {0x01, 0x01, 0x00, 0x00}), UiLanguage::English,
     "treppenhaus.tkr"},
};

void ExpectGolden(const fs::path& file, const std::string& actual) {
  if (std::getenv("TKR_UPDATE_GOLDEN") != nullptr) WriteText(file, actual);
  ASSERT_TRUE(fs::exists(file)) << file << " is missing; TKR_UPDATE_GOLDEN=1 writes it";
  EXPECT_EQ(ReadText(file), actual) << "differs from " << file;
}

TEST(GoldenReports, PictureAndPageOfTypicalConfigurations) {
  for (const GoldenCase& c : kGoldenCases) {
    ReportInput input;
    input.block = c.block;
    input.language = c.language;
    input.source = c.source;
    input.createdAt = "2026-12-16 07:05";
    input.programVersion = "9.8.7";
    const fs::path golden = fs::path(TKR_GOLDEN_DIR) / c.name;
    SCOPED_TRACE(c.name);
    ExpectGolden(fs::path(golden).replace_extension(".svg"), BuildReport(ReportFormat::kSvg, input));
    ExpectGolden(fs::path(golden).replace_extension(".html"), BuildReport(ReportFormat::kHtml, input));
  }
}

}  // namespace
}  // namespace tkr::test
