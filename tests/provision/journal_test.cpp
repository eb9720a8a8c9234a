#include "provision/journal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace tkr::provision {
namespace {

ConfigBlock Block(std::uint8_t fill) {
  ConfigBlock block;
  block.fill(fill);
  return block;
}

JournalEntry Entry(std::string location, std::string result, std::optional<ConfigBlock> after) {
  JournalEntry entry;
  entry.time = "2026-12-16T16:40:12Z";
  entry.location = std::move(location);
  entry.dongle = "0000A1B2";
  entry.address = 0x40;
  entry.result = std::move(result);
  entry.before = Block(0x00);
  entry.after = after;
  entry.version = "1.0.0";
  return entry;
}

std::string Header() { return std::string(kJournalHeader) + "\n"; }

TEST(Journal, LinesReadBackWholeWhateverTheLocationHolds) {
  const JournalEntry written = Entry("B\xC3\xBCro \"1,04\"\nOst", "verified", Block(0xA5));
  const JournalText read = ParseJournal(Header() + FormatJournalLine(written));
  ASSERT_EQ(1u, read.entries.size());
  const JournalEntry& entry = read.entries.front();
  EXPECT_EQ(written.location, entry.location);
  EXPECT_EQ(written.after, entry.after);
  EXPECT_EQ(written.before, entry.before);
  EXPECT_EQ(written.address, entry.address);
  EXPECT_EQ("0000A1B2", entry.dongle);
  EXPECT_FALSE(read.tornLastLine);
}

TEST(Journal, ATornLastLineIsIgnoredNeverMisread) {
  const std::string whole = FormatJournalLine(Entry("Flur", "failed:write", std::nullopt));
  const std::string done = FormatJournalLine(Entry("Flur", "verified", Block(0x11)));
  // Every cut of the last line, but the one that leaves it whole.
  for (std::size_t cut = 1; cut < done.size(); ++cut) {
    const JournalText read = ParseJournal(Header() + whole + done.substr(0, cut));
    ASSERT_EQ(1u, read.entries.size()) << "cut at " << cut;
    EXPECT_EQ("failed:write", read.entries.front().result) << "cut at " << cut;
    EXPECT_TRUE(read.tornLastLine) << "cut at " << cut;
    EXPECT_EQ(LocationState::kFailed, StateOf(read, "Flur", Block(0x11))) << "cut at " << cut;
  }
}

TEST(Journal, ADamagedLineInTheMiddleIsNamedAndIgnored) {
  const JournalText read = ParseJournal(Header() + "2026-12-16T16:40:12Z,Flur,,0x40,verified,00,11,1.0.0\n" +
                                        FormatJournalLine(Entry("Keller", "unchanged", Block(0x22))));
  EXPECT_EQ(std::vector<std::size_t>{2}, read.damagedLines);
  ASSERT_EQ(1u, read.entries.size());
  EXPECT_EQ("Keller", read.entries.front().location);
}

struct StateCase {
  std::string_view name;
  std::vector<JournalEntry> entries;
  LocationState expected;
};

TEST(Journal, DoneMeansTheLastLineDoneForTheBlockThePlanGivesNow) {
  const ConfigBlock planned = Block(0x33);
  const StateCase cases[] = {
      {"no line", {Entry("Keller", "verified", planned)}, LocationState::kOpen},
      {"verified", {Entry("Flur", "verified", planned)}, LocationState::kDone},
      {"unchanged", {Entry("Flur", "unchanged", planned)}, LocationState::kDone},
      {"failed after verified", {Entry("Flur", "verified", planned), Entry("Flur", "failed:verify", Block(1))},
       LocationState::kFailed},
      {"verified after failed", {Entry("Flur", "failed:detect", std::nullopt), Entry("Flur", "verified", planned)},
       LocationState::kDone},
      {"plan row edited since", {Entry("Flur", "verified", Block(0x44))}, LocationState::kChanged},
  };
  for (const StateCase& test : cases) {
    JournalText journal;
    journal.entries = test.entries;
    EXPECT_EQ(test.expected, StateOf(journal, "Flur", planned)) << test.name;
  }
}

TEST(Journal, AppendsBehindOneHeaderAndAfterATornLine) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tkr_journal_test";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::filesystem::path path = dir / "plan.journal.csv";
  {
    Journal journal(path.native());
    ASSERT_FALSE(journal.Load()) << "a missing journal is an empty one";
    ASSERT_FALSE(journal.Append(Entry("Flur", "verified", Block(1))));
  }
  std::ofstream(path, std::ios::app | std::ios::binary) << "2026-12-16T16:41:00Z,Kel";  // power lost mid-line
  Journal journal(path.native());
  ASSERT_FALSE(journal.Load());
  EXPECT_TRUE(journal.Text().tornLastLine);
  ASSERT_FALSE(journal.Append(Entry("Keller", "unchanged", Block(2))));

  Journal again(path.native());
  ASSERT_FALSE(again.Load());
  ASSERT_EQ(2u, again.Text().entries.size());
  EXPECT_EQ("Keller", again.Text().entries.back().location);
  EXPECT_EQ(std::vector<std::size_t>{3}, again.Text().damagedLines) << "the torn fragment stays a line of its own";
  EXPECT_FALSE(again.Text().tornLastLine);
  std::string first;
  {
    std::ifstream file(path);  // closed before the folder goes: Windows removes no open file
    std::getline(file, first);
  }
  EXPECT_EQ(kJournalHeader, first);
  std::filesystem::remove_all(dir);
}

TEST(Journal, TimesAreUtcInIso8601) {
  EXPECT_EQ("1970-01-01T00:00:00Z", FormatUtc(0));
  EXPECT_EQ("2026-12-16T16:40:12Z", FormatUtc(1797439212));
  EXPECT_EQ("2024-02-29T23:59:59Z", FormatUtc(1709251199));
}

}  // namespace
}  // namespace tkr::provision
