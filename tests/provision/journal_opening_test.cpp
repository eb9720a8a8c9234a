// The journal as a run or a plan view takes it: each refusal with its words,
// a file that cannot be opened left to the front end, warnings for the lines
// it ignores.
#include "provision/journal_opening.h"

#include <gtest/gtest.h>

#include "config/utf8_path.h"
#include "tests/support/scratch_folder.h"

namespace tkr::provision {
namespace {

// Tests compare against the English words, so a change to that wording shows up here.
std::string English(const TextMessage& message) { return TextWith(UiLanguage::English, message); }

std::string TextIn(const std::filesystem::path& path) {
  const std::vector<std::uint8_t> bytes = test::ReadAll(path);
  return std::string(bytes.begin(), bytes.end());
}

// Gives each test a scratch folder of its own. Write puts a file there and returns its UTF-8 name,
// the form in which the journal functions take names. Name gives the same for a file that need not
// exist.
class JournalOpeningTest : public ::testing::Test {
 protected:
  std::string Write(const char* name, const std::string& text) const {
    test::WriteAll(folder_.path() / name, std::vector<std::uint8_t>(text.begin(), text.end()));
    return Name(name);
  }
  std::string Name(const char* name) const { return Utf8Of(folder_.path() / name); }

  test::ScratchFolder folder_{"tkr-journal-opening"};
};

// A refusal carries a message and a file that cannot be opened carries an error, never both. In
// either case no journal is handed out. The third argument is null because no parsed plan is
// passed, and the source is then worded as the file that this run writes.
TEST_F(JournalOpeningTest, ARunRefusesTheSourceAForeignFileAndOneItCannotWrite) {
  const std::string plan = Write("plan.csv", "location\nFlur\n");
  const std::string foreign = Write("names.csv", "name,room\nFlur,1\n");
  const struct {
    const char* name;
    std::string journal;
    std::optional<std::string> refusal;  // the start of it; nullopt: the file could not be opened
  } cases[] = {
      {"the source itself", plan, "the journal " + plan + " is the file " + plan + " that this run writes"},
      {"no journal", foreign, foreign + " is no journal of tkr20"},
      {"in a folder that is not there", Name("none/plan.journal.csv"), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const OpenedJournal opened = OpenJournalForRun(c.journal, plan, nullptr, UiLanguage::English);
    EXPECT_EQ(nullptr, opened.journal);
    ASSERT_EQ(c.refusal.has_value(), opened.refusal.has_value());
    // A result of 0 from find means that the message starts with the expected words; the rest of
    // the message is left open.
    if (c.refusal) EXPECT_EQ(0u, English(*opened.refusal).find(*c.refusal)) << English(*opened.refusal);
    EXPECT_EQ(!c.refusal, static_cast<bool>(opened.error));
  }
  EXPECT_EQ("location\nFlur\n", TextIn(folder_.path() / "plan.csv")) << "the source stays untouched";
  EXPECT_EQ("name,room\nFlur,1\n", TextIn(folder_.path() / "names.csv"));
}

TEST_F(JournalOpeningTest, AJournalIsTakenWithAWarningForEachLineItIgnores) {
  const std::string plan = Write("plan.csv", "location\nFlur\n");
  // The line stops inside the location and has no line break, as if writing had been cut short. It
  // costs a warning, not the journal.
  const std::string torn = Write("torn.csv", std::string(kJournalHeader) + "\n2026-12-16T08:00:00Z,Fl");
  const OpenedJournal run = OpenJournalForRun(torn, plan, nullptr, UiLanguage::English);
  ASSERT_NE(nullptr, run.journal);
  ASSERT_EQ(1u, run.warnings.size());
  EXPECT_EQ("warning: " + torn + ": the last line is incomplete (power lost while writing?) and is ignored.",
            English(run.warnings[0]));

  // A journal that does not exist yet is opened without a refusal and without a warning.
  const OpenedJournal fresh = OpenJournalForRun(Name("new.journal.csv"), plan, nullptr, UiLanguage::English);
  ASSERT_NE(nullptr, fresh.journal);
  EXPECT_TRUE(fresh.warnings.empty());
}

TEST_F(JournalOpeningTest, AReadJournalMayBeMissingButNotForeignOrUnreadable) {
  // A missing file is no error when reading: the caller gets a journal object to ask, and the file
  // is not created by asking.
  EXPECT_NE(nullptr, ReadJournal(Name("none.journal.csv")).journal) << "no journal yet: every row open";
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "none.journal.csv")) << "reading creates nothing";
  EXPECT_TRUE(ReadJournal(Write("names.csv", "name,room\n")).refusal);
  // A folder under the journal's name exists but cannot be read as a file. That makes it an error
  // for the front end and not a refusal, unlike the foreign file above.
  std::filesystem::create_directory(folder_.path() / "folder.csv");
  const OpenedJournal folder = ReadJournal(Name("folder.csv"));
  EXPECT_EQ(nullptr, folder.journal);
  EXPECT_FALSE(folder.refusal);
  EXPECT_TRUE(static_cast<bool>(folder.error));
}

}  // namespace
}  // namespace tkr::provision
