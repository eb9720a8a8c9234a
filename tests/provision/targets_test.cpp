// What an attempt works towards and the journal line it leaves.
#include "provision/targets.h"

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"
#include "tests/support/test_blocks.h"

namespace tkr::provision {
namespace {

using test::FilledBlock;

// The four cases pair a planned address with a user's one in each combination: 0x41 against 0x42
// gives 0x41, a missing planned address lets 0x42 through, and with neither the target keeps no
// address at all. Location and block must come through unchanged in each case, since the address
// is the one thing the user may add to a row.
TEST(Targets, ARowsOwnAddressWinsOverTheUsersAndTheUsersFillsIn) {
  PlanRow row;
  row.location = "Flur";
  row.block = FilledBlock(0x11);
  struct Case {
    std::optional<std::uint8_t> planned, user, expected;
  };
  const Case cases[] = {{0x41, 0x42, 0x41}, {std::nullopt, 0x42, 0x42}, {0x41, std::nullopt, 0x41},
                        {std::nullopt, std::nullopt, std::nullopt}};
  for (const Case& c : cases) {
    row.address = c.planned;
    const Target target = RowTarget(row, c.user);
    EXPECT_EQ(c.expected, target.address);
    EXPECT_EQ("Flur", target.location);
    EXPECT_EQ(FilledBlock(0x11), target.block);
  }
}

// The target's location is only the fallback. Once the attempt carries configuredAs, that name
// goes into the journal: the target says "Flur", the switch holds the configuration of "Keller",
// and the line is written for "Keller".
TEST(Targets, ASwitchFoundConfiguredIsJournalledForTheLocationItHas) {
  const Target target{"Flur", FilledBlock(0x11), std::nullopt};
  Attempt attempt;
  attempt.result = Attempt::Result::kUnchanged;
  EXPECT_EQ("Flur", RecordedLocation(target, attempt));
  attempt.configuredAs = "Keller";
  EXPECT_EQ("Keller", RecordedLocation(target, attempt));
}

TEST(Targets, EachResultIsReportedByItsOwnEvent) {
  const std::pair<Attempt::Result, StationEventKind> kinds[] = {
      {Attempt::Result::kVerified, StationEventKind::kVerified},
      {Attempt::Result::kUnchanged, StationEventKind::kUnchanged},
      {Attempt::Result::kFailed, StationEventKind::kFailed}};
  for (const auto& [result, kind] : kinds) {
    Attempt attempt;
    attempt.result = result;
    EXPECT_EQ(kind, ResultKindOf(attempt));
  }
}

// No result is set on the attempt, so this also pins that a fresh Attempt counts as failed. The
// result text is then "failed:" followed by the name of the step reached. The time goes in as
// seconds since 1970 and comes out as UTC: 1781628012 is day 166 after 1 January 2026 plus 60012
// seconds, which is 16 June, 16:40:12.
TEST(Targets, TheJournalLineCarriesWhatTheAttemptFound) {
  Attempt failed;
  failed.step = Step::kWrite;
  failed.address = 0x41;
  failed.before = FilledBlock(0x00);
  JournalEntry entry = EntryOf("Flur", failed, "0000A1B2", 1781628012, "1.2.3");
  EXPECT_EQ("2026-06-16T16:40:12Z", entry.time);
  EXPECT_EQ("Flur", entry.location);
  EXPECT_EQ("0000A1B2", entry.dongle);
  EXPECT_EQ(std::optional<std::uint8_t>(0x41), entry.address);
  EXPECT_EQ("failed:write", entry.result);
  EXPECT_EQ(FilledBlock(0x00), entry.before);
  EXPECT_EQ(std::nullopt, entry.after);
  EXPECT_EQ("1.2.3", entry.version);

  // No switch answered: the line names no address, and nothing was read.
  entry = EntryOf("Flur", Attempt{}, "", 0, "1.2.3");
  EXPECT_EQ(std::nullopt, entry.address);
  EXPECT_EQ("failed:detect", entry.result);
  EXPECT_EQ(std::nullopt, entry.before);
}

TEST(Targets, TheRecorderJournalsEveryAttemptOfTheRun) {
  const test::ScratchFolder folder("tkr-targets");
  const auto path = folder.path() / "plan.journal.csv";
  {
    Journal journal(path.native());
    long holder = 0;
    // OpenForRun, like Load below, returns something that tests true on an error, so success is
    // the false case.
    ASSERT_FALSE(journal.OpenForRun(holder));
    AttemptRecorder recorder(journal, "0000A1B2", "1.2.3");
    Attempt verified;
    verified.result = Attempt::Result::kVerified;
    verified.address = 0x40;
    verified.after = FilledBlock(0x11);
    EXPECT_TRUE(recorder.Record("Flur", verified));
    EXPECT_TRUE(recorder.Record("Keller", Attempt{}));
    EXPECT_FALSE(recorder.Lost());
    // StateOf is asked here while the journal is still open, so a recorded attempt must show in
    // its text at once, without loading the file again.
    EXPECT_EQ(LocationState::kDone, StateOf(journal.Text(), "Flur", FilledBlock(0x11)));
  }
  // The first journal went out of scope at the brace above, so this second one can only know what
  // reached the disk. Both attempts must be there, the failed one included: a location that was
  // tried in vain reads as kFailed.
  Journal read(path.native());
  ASSERT_FALSE(read.Load());
  EXPECT_EQ(2u, read.Text().entries);
  ASSERT_NE(nullptr, LastEntry(read.Text(), "Flur"));
  EXPECT_EQ("verified", LastEntry(read.Text(), "Flur")->result);
  EXPECT_EQ("0000A1B2", LastEntry(read.Text(), "Flur")->dongle);
  EXPECT_EQ("1.2.3", LastEntry(read.Text(), "Flur")->version);
  EXPECT_EQ(LocationState::kFailed, StateOf(read.Text(), "Keller", FilledBlock(0x11)));
}

}  // namespace
}  // namespace tkr::provision
