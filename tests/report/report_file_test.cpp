/*
 * Picks a report format from a file name and saves reports into a temporary folder, then looks at
 * what is on disk. A saved file must equal what BuildReport returns for the same input, so the
 * content itself is tested elsewhere. SaveReport returns an error that tests true, so the
 * successful saves are the ones expected to be false.
 */
#include "report/report_file.h"

#include <gtest/gtest.h>

#include "tests/report/report_tools.h"

namespace tkr::test {
namespace {

using namespace testing_report;
namespace fs = std::filesystem;

TEST(ReportFormatOf, FollowsTheExtensionInAnyCase) {
  EXPECT_EQ(ReportFormat::kSvg, ReportFormatOf("a/b.svg"));
  EXPECT_EQ(ReportFormat::kSvg, ReportFormatOf("B\xC3\xBCro.SVG"));
  EXPECT_EQ(ReportFormat::kHtml, ReportFormatOf("x.html"));
  EXPECT_EQ(ReportFormat::kHtml, ReportFormatOf("x.HtM"));
  EXPECT_EQ(ReportFormat::kHtml, ReportFormatOf("C:\\Anlagen.2026\\Halle.html"));
  // A name that is nothing but ".svg" has no extension, whichever slash precedes it. In
  // "x.svg/report" the dot belongs to the folder, and in the last two only the final extension
  // counts.
  for (const char* other : {"x.tkr", "x.svgz", "x", "svg", ".svg", "dir/.svg", "C:\\x\\.html", "x.svg/report",
                            ".svg.txt", "x.html.bak"}) {
    EXPECT_FALSE(ReportFormatOf(other)) << other;
  }
}

TEST(SaveReport, WritesTheChosenFormat) {
  TempFolder folder;
  ReportInput input;
  input.block = DefaultBlock();
  input.source = "x.tkr";
  ASSERT_FALSE(SaveReport(folder.path() / "r.svg", ReportFormat::kSvg, input));
  ASSERT_FALSE(SaveReport(folder.path() / "r.html", ReportFormat::kHtml, input));
  EXPECT_EQ(BuildReport(ReportFormat::kSvg, input), ReadText(folder.path() / "r.svg"));
  EXPECT_EQ(0u, ReadText(folder.path() / "r.svg").find("<?xml"));
  EXPECT_EQ(0u, ReadText(folder.path() / "r.html").find("<!DOCTYPE html>"));
}

TEST(SaveReport, FailureLeavesAnExistingFileAndNothingElse) {
  TempFolder folder;
  ReportInput input;
  // A folder in place of the file: the rename fails after the write.
  fs::create_directories(folder.path() / "taken.html" / "inside");
  EXPECT_TRUE(SaveReport(folder.path() / "taken.html", ReportFormat::kHtml, input));
  // The parent folder does not exist and must not be created to make the save work: it would raise
  // the count below to 2.
  EXPECT_TRUE(SaveReport(folder.path() / "missing" / "r.html", ReportFormat::kHtml, input));
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.path())) ++entries;
  EXPECT_EQ(1u, entries) << "no temporary file is left behind";
  EXPECT_TRUE(fs::is_directory(folder.path() / "taken.html" / "inside"));
}

}  // namespace
}  // namespace tkr::test
