// tkr20 report PLAN.csv: the building report and the pictures per location.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "tests/cli/tkr20_fixture.h"
#include "tests/support/scratch_folder.h"

namespace tkr::test {
namespace {

using ::testing::HasSubstr;

// The plan has one location set up from a file and one from settings in its own row. Their names
// carry angle brackets, a slash and an umlaut, which the page has to escape and the picture files
// have to replace or keep.
class BuildingReportTest : public Tkr20Test {
 protected:
  void SetUp() override {
    Tkr20Test::SetUp();
    WriteTkr("a.tkr", DefaultBlock());
    plan_ = WriteBytes("plan.csv",
                       "Ort;Datei;Wippen;2A\n"
                       "Flur <1.OG>;a.tkr;;\n"
                       "\"B\xC3\xBCro 1/04\";;1;\n");
  }
  std::string plan_;
};

TEST_F(BuildingReportTest, SummaryFirstThenOnePagePerLocation) {
  // Only the first location is provisioned, so that the summary has one row that is done and one
  // still open.
  ASSERT_EQ(0, Run({"--kit", "sim", "provision", plan_, "--location", "Flur <1.OG>"}).code);
  const Tkr20Run run = Run({"--kit", "sim", "--lang", "en", "report", plan_, "-o", Path("building.html")});
  ASSERT_EQ(0, run.code) << run.err;
  const std::string html = ReadBytes(Path("building.html"));
  const std::size_t summary = html.find("<table class=\"summary\">");
  const std::size_t first = html.find("<section class=\"location\">\n<h1>Flur &lt;1.OG&gt;</h1>");
  const std::size_t second = html.find("<section class=\"location\">\n<h1>B\xC3\xBCro 1/04</h1>");
  ASSERT_NE(std::string::npos, summary);
  EXPECT_LT(summary, first);
  EXPECT_LT(first, second);
  // find gives npos, the largest value, for a missing section, so the order check above would pass
  // without the second page; this line catches that.
  EXPECT_NE(std::string::npos, second);
  EXPECT_THAT(html, HasSubstr("<td>Flur &lt;1.OG&gt;</td><td>a.tkr</td><td>done</td>"));
  // The row of the location not provisioned; the three escaped bytes are an en dash in UTF-8.
  EXPECT_THAT(html, HasSubstr("<td>open</td><td>\xE2\x80\x93</td><td>no</td>"));
  // A row of settings in the window's words, as show says them.
  EXPECT_THAT(html,
              HasSubstr("<td>1 rocker; 1A: OUTPUT set value, 0%, Single 0; 1B: OUTPUT set value, 0%, Single 0</td>"));
  EXPECT_THAT(html, HasSubstr("break-before: page"));
}

TEST_F(BuildingReportTest, AFolderGetsAPicturePerLocation) {
  // The trailing slash makes the output a folder, one that need not exist yet.
  const Tkr20Run run = Run({"--kit", "sim", "report", plan_, "-o", Path("pictures") + "/"});
  ASSERT_EQ(0, run.code) << run.err;
  // Each character a file name cannot hold becomes an underscore: <1.OG> turns into _1.OG_, while
  // dot, space and umlaut stay.
  EXPECT_THAT(ReadBytes(Path("pictures/Flur _1.OG_.svg")), HasSubstr("<svg"));
  EXPECT_THAT(ReadBytes(Path("pictures/B\xC3\xBCro 1_04.svg")), HasSubstr("<svg"));
  const Tkr20Run svg = Run({"--kit", "sim", "report", plan_, "-o", Path("one.svg")});
  EXPECT_EQ(2, svg.code) << "a plan has many pictures: a folder, not one file";
}

// A report of a plan prints what it wrote, as a report of one file does;
// for a folder also each picture's file, since names change on the way.
TEST_F(BuildingReportTest, JsonSaysWhatWasWritten) {
  const Tkr20Run page = Run({"--kit", "sim", "report", plan_, "-o", Path("building.html"), "--json"});
  ASSERT_EQ(0, page.code) << page.err;
  const nlohmann::json written = nlohmann::json::parse(page.out);
  EXPECT_EQ(Path("building.html"), written["file"]);
  EXPECT_EQ("html", written["format"]);
  EXPECT_EQ(plan_, written["source"]);
  // The journal's name comes from the plan's, plan.csv to plan.journal.csv, and is given although
  // nothing was provisioned in this test.
  EXPECT_EQ(Path("plan.journal.csv"), written["journal"]);
  EXPECT_EQ(1, written["schema"]);

  const Tkr20Run pictures = Run({"--kit", "sim", "report", plan_, "-o", Path("pictures") + "/", "--json"});
  ASSERT_EQ(0, pictures.code) << pictures.err;
  const nlohmann::json folder = nlohmann::json::parse(pictures.out);
  EXPECT_EQ("svg", folder["format"]);
  // The files are listed in the order of the plan's rows.
  EXPECT_EQ(std::vector<std::string>({Path("pictures/Flur _1.OG_.svg"), Path("pictures/B\xC3\xBCro 1_04.svg")}),
            folder["files"].get<std::vector<std::string>>());
}

// Names Windows keeps for devices, and names that only letter case tells
// apart, which Windows would make one file.
TEST_F(BuildingReportTest, EveryLocationGetsAPictureFileOfItsOwnOnWindowsToo) {
  // Windows reserves CON and NUL in any letter case and also with an extension, so nul.1 needs its
  // underscore before the dot: nul_.1. Both a:b and A/B lose their separator to an underscore, and
  // a_b and A_B would then be one file, so the later row gets -2.
  const std::string plan =
      WriteBytes("names.csv", "location,file\nCON,a.tkr\nnul.1,a.tkr\na:b,a.tkr\nA/B,a.tkr\n");
  const Tkr20Run run = Run({"--kit", "sim", "report", plan, "-o", Path("pictures") + "/"});
  ASSERT_EQ(0, run.code) << run.err;
  EXPECT_EQ(std::vector<std::filesystem::path>({"A_B-2.svg", "CON_.svg", "a_b.svg", "nul_.1.svg"}),
            NamesIn(dir_ / "pictures"));
  EXPECT_THAT(ReadBytes(Path("pictures/CON_.svg")), HasSubstr("<svg"));
}

TEST_F(BuildingReportTest, StarterPlanNamesTheFileRelativeToThePlan) {
  std::filesystem::create_directories(dir_ / "plans");
  const Tkr20Run run = Run({"--kit", "sim", "plan", "new", Path("plans/new.csv"), "--from", Path("a.tkr")});
  ASSERT_EQ(0, run.code) << run.err;
  // The plan lies one folder below a.tkr, so the entry has to climb with ../ instead of repeating
  // the path given to --from.
  EXPECT_THAT(ReadBytes(Path("plans/new.csv")), HasSubstr(",../a.tkr,"));
  const Tkr20Run check = Run({"--kit", "sim", "--lang", "en", "plan", "check", Path("plans/new.csv")});
  EXPECT_EQ(0, check.code) << check.err;
  // Exit 2 comes from the file written above, which is still there.
  EXPECT_EQ(2, Run({"--kit", "sim", "plan", "new", Path("plans/new.csv")}).code) << "an existing plan is not overwritten";
}

}  // namespace
}  // namespace tkr::test
