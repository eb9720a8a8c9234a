// A plan read against its journal: each row's state and last entry, the
// next row to work on, and the done row a configured switch matches.
#include "provision/plan_status.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/test_blocks.h"

namespace tkr::provision {
namespace {

using test::FilledBlock;

// The number is the row as the spreadsheet counts it. The plans here start at 2, since the header
// takes row 1.
PlanRow Row(std::size_t number, std::string location, std::uint8_t fill) {
  PlanRow row;
  row.row = number;
  row.location = std::move(location);
  row.block = FilledBlock(fill);
  return row;
}

// Address and version are the same for each entry, which leaves location, result, block and time
// as what the tests vary.
JournalEntry Entry(std::string location, std::string result, std::uint8_t after, std::string time) {
  JournalEntry entry;
  entry.time = std::move(time);
  entry.location = std::move(location);
  entry.address = 0x40;
  entry.result = std::move(result);
  entry.after = FilledBlock(after);
  entry.version = "1.0.0";
  return entry;
}

// Entries go through the journal's text form, header line first, so the tests judge what a parsed
// journal gives and not objects filled in by hand.
JournalText JournalOf(const std::vector<JournalEntry>& entries) {
  std::string text = std::string(kJournalHeader) + "\n";
  for (const JournalEntry& entry : entries) text += FormatJournalLine(entry);
  return ParseJournal(text);
}

// Five rows, one of each state, and "Keller" done though not first.
struct Building {
  Plan plan;
  JournalText journal;
  Building() {
    plan.rows = {Row(2, "Flur", 0x11), Row(3, "Küche", 0x22), Row(4, "Bad", 0x33), Row(5, "Keller", 0x44),
                 Row(6, "Dach", 0x55)};
    // Each location tests one rule. Küche holds the right block 0x22 but failed last, so the block
    // alone does not make it done. Bad was verified with 0x30 while the plan now asks for 0x33.
    // Dach has no entry.
    journal = JournalOf({Entry("Flur", "failed:write", 0x00, "2026-12-16T08:00:00Z"),
                         Entry("Flur", "verified", 0x11, "2026-12-16T08:01:00Z"),  // the last entry counts
                         Entry("Küche", "verified", 0x22, "2026-12-16T08:02:00Z"),
                         Entry("Küche", "failed:verify", 0x22, "2026-12-16T08:03:00Z"),
                         Entry("Bad", "verified", 0x30, "2026-12-16T08:04:00Z"),  // the plan changed since
                         Entry("Keller", "unchanged", 0x44, "2026-12-16T08:05:00Z")});
  }
};

TEST(PlanStatus, EachRowHasTheStateAndLastEntryOfItsLocation) {
  const Building building;
  const PlanStatus status = StatusOf(building.plan, building.journal);
  struct Expected {
    const char* location;
    LocationState state;
    const char* time;  // of the last entry; "" without one
  };
  // In plan order, because the loop below pairs the entries with the status rows by index.
  const Expected expected[] = {{"Flur", LocationState::kDone, "2026-12-16T08:01:00Z"},
                               {"Küche", LocationState::kFailed, "2026-12-16T08:03:00Z"},
                               {"Bad", LocationState::kChanged, "2026-12-16T08:04:00Z"},
                               {"Keller", LocationState::kDone, "2026-12-16T08:05:00Z"},
                               {"Dach", LocationState::kOpen, ""}};
  ASSERT_EQ(std::size(expected), status.rows.size());
  for (std::size_t i = 0; i < status.rows.size(); ++i) {
    SCOPED_TRACE(expected[i].location);
    const RowStatus& row = status.rows[i];
    // Compares addresses, not contents: a status row points into the plan it was made from, so the
    // plan must outlive the status and must not have its rows moved meanwhile.
    EXPECT_EQ(&building.plan.rows[i], row.row);
    EXPECT_EQ(expected[i].state, row.state);
    // An open row has a null last entry, which is turned into the empty time of the table.
    EXPECT_EQ(expected[i].time, row.last != nullptr ? row.last->time : std::string());
  }
  // Flur and Keller. Keller's result is "unchanged", which counts as done just as "verified" does
  // when the block matches.
  EXPECT_EQ(2u, status.done);
}

TEST(PlanStatus, TheNextOpenRowIsTheFirstNotDoneForTheBlockThePlanGivesNow) {
  // Not const, since the test removes rows one at a time to bring the next open one forward. The
  // journal keeps its entries for the removed rows.
  Building building;
  EXPECT_EQ(&building.plan.rows[1], NextOpenRow(building.plan, building.journal));  // failed last
  // Removes Küche, so index 1 is now Bad.
  building.plan.rows.erase(building.plan.rows.begin() + 1);
  EXPECT_EQ(&building.plan.rows[1], NextOpenRow(building.plan, building.journal));  // "Bad": plan changed
  // Removes Bad and leaves Flur, Keller, Dach. The answer is index 2, because Keller at index 1 is
  // done and is passed over.
  building.plan.rows.erase(building.plan.rows.begin() + 1);
  EXPECT_EQ(&building.plan.rows[2], NextOpenRow(building.plan, building.journal));  // "Dach": never tried
  // Without Dach only the done rows Flur and Keller are left, so the result is null.
  building.plan.rows.pop_back();
  EXPECT_EQ(nullptr, NextOpenRow(building.plan, building.journal));
}

TEST(PlanStatus, ASwitchIsConfiguredAsADoneRowWithItsBlockOnly) {
  const Building building;
  struct Case {
    std::uint8_t fill;
    const char* location;  // nullptr: none
  };
  // A match needs both a done row and that row's present block. For Bad neither the old 0x30 nor
  // the new 0x33 counts, and 0x99 is in no row at all.
  const Case cases[] = {{0x11, "Flur"},  {0x44, "Keller"},
                        {0x22, nullptr},  // its row failed last
                        {0x30, nullptr},  // the journal's block of a row the plan changed
                        {0x33, nullptr},  // the changed row's block, not yet written
                        {0x55, nullptr},  // an open row's block
                        {0x99, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.fill));
    const PlanRow* row = ConfiguredAs(building.plan, building.journal, FilledBlock(c.fill));
    if (c.location == nullptr) {
      EXPECT_EQ(nullptr, row);
    } else {
      ASSERT_NE(nullptr, row);
      // The pointer was asserted first, as reading the location through a null row would crash the
      // test instead of failing it.
      EXPECT_EQ(c.location, row->location);
    }
  }
}

TEST(PlanStatus, EachStateHasItsOwnWord) {
  const std::pair<LocationState, const char*> words[] = {{LocationState::kOpen, "open"},
                                                         {LocationState::kDone, "done"},
                                                         {LocationState::kFailed, "failed"},
                                                         {LocationState::kChanged, "plan changed"}};
  for (const auto& [state, english] : words) {
    EXPECT_EQ(english, TextWith(UiLanguage::English, StateMessage(state)));
  }
  // One German word is enough to show that the message follows the language asked for.
  EXPECT_EQ("offen", TextWith(UiLanguage::German, StateMessage(LocationState::kOpen)));
}

}  // namespace
}  // namespace tkr::provision
