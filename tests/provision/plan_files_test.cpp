// The files around a plan: which name is a plan, where its journal and the
// files its rows name are, and what a journal may not be.
#include "provision/plan_files.h"

#include <gtest/gtest.h>

#include <fstream>

#include "config/utf8_path.h"
#include "tests/support/scratch_folder.h"

namespace tkr::provision {
namespace {

std::string English(const TextMessage& message) { return TextWith(UiLanguage::English, message); }

// The ending counts with its dot and in any letter case, so a bare "csv" is no plan, and with
// plan.csv.tkr the last ending decides.
TEST(PlanFiles, APlanIsTheNameThatEndsInCsv) {
  const std::pair<const char*, bool> cases[] = {{"plan.csv", true},      {"a/b.csv", true}, {"plan.tkr", false},
                                                {"csv", false},          {"", false},       {"plan.csv.tkr", false},
                                                {"plan.csvx", false},    {"PLAN.CSV", true}, {"Plan.Csv", true}};
  for (const auto& [name, plan] : cases) EXPECT_EQ(plan, IsPlanName(name)) << name;
}

// Without a chosen name, a .csv or .tkr ending in any letter case is replaced by .journal.csv, and
// a name without an ending gets it appended. The folder is kept. A chosen name is taken as it is
// and is not placed beside the source.
TEST(PlanFiles, TheJournalIsBesideItsSourceUnlessOneIsChosen) {
  const struct {
    const char* source;
    const char* chosen;
    const char* journal;
  } cases[] = {{"plan.csv", "", "plan.journal.csv"}, {"Bau/plan.csv", "", "Bau/plan.journal.csv"},
               {"file.tkr", "", "file.journal.csv"}, {"notes", "", "notes.journal.csv"},
               {"plan.csv", "other.csv", "other.csv"}, {"PLAN.CSV", "", "PLAN.journal.csv"},
               {"Datei.TKR", "", "Datei.journal.csv"}};
  for (const auto& c : cases) EXPECT_EQ(c.journal, JournalNameFor(c.source, c.chosen)) << c.source;
}

// A relative name is joined to the folder of the plan, not to the working directory, so a plan and
// its files can be moved together. An absolute name ignores the plan's folder.
TEST(PlanFiles, ARowsFileIsReadFromThePlansFolder) {
  EXPECT_EQ(PathFromUtf8("Bau/Ost/flur.tkr"), NamedFilePath(PathFromUtf8("Bau/plan.csv"), "Ost/flur.tkr"));
  EXPECT_EQ(PathFromUtf8("flur.tkr"), NamedFilePath(PathFromUtf8("plan.csv"), "flur.tkr"));
  const std::filesystem::path absolute = std::filesystem::temp_directory_path() / "flur.tkr";
  EXPECT_EQ(absolute, NamedFilePath(PathFromUtf8("Bau/plan.csv"), Utf8Of(absolute)));
  EXPECT_EQ(PathFromUtf8("Bau/B\xC3\xBC" "ro.tkr"), NamedFilePath(PathFromUtf8("Bau/plan.csv"), "B\xC3\xBC" "ro.tkr"));
}

TEST(PlanFiles, APlanReadsTheFilesItsRowsNameFromItsOwnFolder) {
  const test::ScratchFolder folder("tkr-plan-read");
  std::filesystem::create_directories(folder.path() / "Bau");
  std::ofstream(folder.path() / "Bau/plan.csv") << "location,file\nFlur,Ost/flur.tkr\nKeller,keller.tkr\n";
  std::vector<std::filesystem::path> asked;
  // The loader is passed in, so no .tkr file has to exist here. An empty string accepts the file,
  // and other text is the reason for refusing it. The recorded paths show that each name was
  // resolved against Bau before the loader was called, in the order of the rows.
  const PlanFile read = ReadPlanFile(folder.path() / "Bau/plan.csv", [&](const std::filesystem::path& path, ConfigBlock& block) {
    asked.push_back(path);
    block.fill(static_cast<std::uint8_t>(asked.size()));
    return path.filename() == "keller.tkr" ? std::string("refused as such") : std::string();
  });
  EXPECT_FALSE(read.error);
  EXPECT_EQ((std::vector<std::filesystem::path>{folder.path() / "Bau/Ost/flur.tkr", folder.path() / "Bau/keller.tkr"}),
            asked);
  ASSERT_EQ(1u, read.plan.errors.size()) << "the loader's refusal is its row's error";
  // The header is row 1 and Flur row 2, so Keller is row 3. The loader's words reach the user
  // unchanged.
  EXPECT_EQ(3u, read.plan.errors[0].row);
  EXPECT_EQ("refused as such", PlanErrorText(read.plan.errors[0], UiLanguage::English));

  // A plan that cannot be read gives a file error, and the plan inside stays empty. The caller has
  // to look at `error` first, since an empty list of plan errors does not mean that a plan was
  // read.
  const PlanFile missing = ReadPlanFile(folder.path() / "none.csv", [](const std::filesystem::path&, ConfigBlock&) {
    return std::string();
  });
  EXPECT_EQ(FileCause::kNotFound, missing.error.cause);
  EXPECT_TRUE(missing.plan.rows.empty());
  EXPECT_TRUE(missing.plan.errors.empty());
}

// Sets up a folder with a plan, a .tkr file and a journal on disk, and beside it a parsed plan
// built by hand. The plan's row 3 names flur.tkr relative to Bau, which is where JournalClash has
// to look for it.
class JournalClashTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder_.path() / "Bau");
    for (const char* name : {"Bau/plan.csv", "Bau/flur.tkr", "Bau/plan.journal.csv"}) {
      std::ofstream(folder_.path() / name) << "x\n";
    }
    PlanRow row;
    row.row = 3;
    row.location = "Flur";
    row.file = "flur.tkr";
    plan_.rows = {PlanRow{}, row};  // a row with settings only names no file
  }
  std::string Name(const char* name) const { return Utf8Of(folder_.path() / name); }

  test::ScratchFolder folder_{"tkr-plan-files"};
  Plan plan_;
};

// Appending to a journal that is really the plan or one of its files would spoil that file, so
// each clash is refused with words that say which file it is. A journal that exists already, or is
// not there yet, passes as long as it is neither of these.
TEST_F(JournalClashTest, AJournalThatIsTheSourceOrANamedFileIsRefused) {
  const std::string plan = Name("Bau/plan.csv");
  struct Case {
    std::string journal;
    bool isPlan;
    std::string refusal;  // "" none
  };
  std::vector<Case> cases = {
      {plan, true, "the journal " + plan + " is the plan " + plan + " itself; nothing was touched; "
                   "name another journal with --journal"},
      {Name("Bau/flur.tkr"), true, "the journal " + Name("Bau/flur.tkr") + " is the file flur.tkr that row 3 of "
                                   "the plan names; nothing was touched; name another journal with --journal"},
      {Name("Bau/plan.journal.csv"), true, ""},
      {Name("Bau/new.journal.csv"), true, ""},  // not there yet
      {Name("Bau/flur.tkr"), false, ""},        // a .tkr source names no other file
  };
  // Where the system makes links (Wine does not).
  std::error_code noLinks;
  // The link has a name of its own but leads to flur.tkr, so comparing names would miss the clash.
  // The call with an error code does not throw, and where links cannot be made the case is left
  // out.
  std::filesystem::create_symlink(folder_.path() / "Bau/flur.tkr", folder_.path() / "link.csv", noLinks);
  if (!noLinks) {
    cases.push_back({Name("link.csv"), true, "the journal " + Name("link.csv") + " is the file flur.tkr that row 3 "
                                             "of the plan names; nothing was touched; name another journal with "
                                             "--journal"});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.journal);
    // A null plan means that there are no rows to check. The same flur.tkr that is refused with
    // the plan is therefore accepted without it, as the source in this call is still plan.csv.
    const std::optional<TextMessage> clash =
        JournalClash(c.journal, plan, c.isPlan ? &plan_ : nullptr, UiLanguage::English);
    EXPECT_EQ(c.refusal, clash ? English(*clash) : std::string());
  }
  // Even without a plan the journal is compared with the source. The message then speaks of the
  // file that this run writes instead of the plan.
  const std::string tkr = Name("Bau/flur.tkr");
  const std::optional<TextMessage> itself = JournalClash(tkr, tkr, nullptr, UiLanguage::English);
  ASSERT_TRUE(itself);
  EXPECT_EQ("the journal " + tkr + " is the file " + tkr + " that this run writes; nothing was touched; "
            "name another journal with --journal",
            English(*itself));
}

TEST(PlanFiles, AJournalHeldByAnotherRunIsRefusedNamingItWhereKnown) {
  const FileError inUse{FileCause::kInUse, std::make_error_code(std::errc::resource_unavailable_try_again)};
  // The process number comes from the failed attempt to open the journal, and 0 stands for a
  // holder that is not known. The message then leaves out the bracket instead of showing process
  // 0.
  const std::optional<TextMessage> known = JournalHeld("j.csv", inUse, 4711);
  ASSERT_TRUE(known);
  EXPECT_EQ("the journal j.csv is in use by another tkr20 run (process 4711); nothing was touched; wait for that "
            "run to end or name another journal with --journal",
            English(*known));
  const std::optional<TextMessage> unknown = JournalHeld("j.csv", inUse, 0);
  ASSERT_TRUE(unknown);
  EXPECT_EQ("the journal j.csv is in use by another tkr20 run; nothing was touched; wait for that run to end or "
            "name another journal with --journal",
            English(*unknown));
  // The cause decides, not the number: 4711 is passed here too, but with access denied there is no
  // message about another run.
  const FileError denied{FileCause::kAccessDenied, std::make_error_code(std::errc::permission_denied)};
  EXPECT_FALSE(JournalHeld("j.csv", denied, 4711)) << "the front end words other causes";
}

TEST(PlanFiles, AJournalIsRefusedWhenForeignAndWarnedOfForEachLineIgnored) {
  // The refusal quotes the first line of the file, so the user can see what was taken for a
  // journal. The lines of a foreign file are not warned about one by one.
  const JournalCheck foreign = CheckJournal("j.csv", ParseJournal("name,room\nFlur,1\n"));
  ASSERT_TRUE(foreign.refusal);
  EXPECT_NE(std::string::npos, English(*foreign.refusal).find("j.csv is no journal of tkr20: its first line is 'name,room'"))
      << English(*foreign.refusal);
  EXPECT_TRUE(foreign.warnings.empty());

  // Filled by hand to have both kinds of damage at once. The warnings follow the order of the
  // lines, with the torn last line at the end, and none of them leads to a refusal.
  JournalText damaged;
  damaged.damagedLines = {3, 7};
  damaged.tornLastLine = true;
  const JournalCheck check = CheckJournal("j.csv", damaged);
  EXPECT_FALSE(check.refusal);
  std::vector<std::string> warnings;
  for (const TextMessage& warning : check.warnings) warnings.push_back(English(warning));
  EXPECT_EQ((std::vector<std::string>{
                "warning: j.csv: line 3 is incomplete or changed by hand and is ignored.",
                "warning: j.csv: line 7 is incomplete or changed by hand and is ignored.",
                "warning: j.csv: the last line is incomplete (power lost while writing?) and is ignored."}),
            warnings);
  EXPECT_TRUE(CheckJournal("j.csv", JournalText{}).warnings.empty());
}

}  // namespace
}  // namespace tkr::provision
