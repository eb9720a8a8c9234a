// A station's rounds over a plan and the switch of a single run, on the
// simulated bus: the next open row as the target, each round journalled
// before it ends (a lost line's stop is the console station's test, on a
// full disk), and the switch a write or an audit takes, with every TKR20
// it would otherwise leave unseen.
#include "provision/plan_rounds.h"

#include <gtest/gtest.h>

#include "device/i2c_transport.h"
#include "sim/simulator.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_blocks.h"

namespace tkr::provision {
namespace {

using test::FilledBlock;

// Without an address argument the row leaves its address empty, which lets the address given to
// NextOpenTarget take effect.
PlanRow Row(const char* location, std::uint8_t fill, std::optional<std::uint8_t> address = std::nullopt) {
  PlanRow row;
  row.location = location;
  row.block = FilledBlock(fill);
  row.address = address;
  return row;
}

// The entry carries the row's own block as the one found afterwards, so the row counts as done for
// the block the plan gives now.
JournalEntry Done(const PlanRow& row) {
  JournalEntry entry;
  entry.location = row.location;
  entry.result = "verified";
  entry.after = row.block;
  return entry;
}

TEST(NextOpenTarget, TakesTheFirstRowNotDoneWithItsOwnAddressBeforeTheOneGiven) {
  Plan plan;
  plan.rows = {Row("Keller", 0x11), Row("Flur", 0x22, 0x44), Row("Bad", 0x33)};
  JournalText journal;
  EXPECT_EQ("Keller", NextOpenTarget(plan, journal, std::nullopt)->location);
  // Keller has no address of its own, so the given 0x46 fills the gap.
  EXPECT_EQ(0x46, NextOpenTarget(plan, journal, 0x46)->address);
  journal.Add(Done(plan.rows[0]));
  // With Keller done the search moves on to Flur, whose own 0x44 wins over the 0x46 passed in.
  const std::optional<Target> flur = NextOpenTarget(plan, journal, 0x46);
  ASSERT_TRUE(flur);
  EXPECT_EQ("Flur", flur->location);
  EXPECT_EQ(FilledBlock(0x22), flur->block);
  EXPECT_EQ(0x44, flur->address);
  journal.Add(Done(plan.rows[1]));
  journal.Add(Done(plan.rows[2]));
  // Once each of the three rows is done there is no target at all, rather than a return to the
  // first row.
  EXPECT_FALSE(NextOpenTarget(plan, journal, std::nullopt));
}

class RoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    handle_ = kit_.open();
    EnableI2cMode(kit_, handle_);
    plan_.rows = {Row("Keller", 0x11), Row("Flur", 0x22)};
  }
  void TearDown() override { kit_.close(handle_); }

  FilePath JournalName() const { return (scratch_.path() / "plan.journal.csv").native(); }

  // Declared before kit_, because members are initialised in the order of their declaration and
  // kit_ is taken from this simulator.
  sim::Simulator simulator_{[] {
    sim::Setup setup;
    setup.switches.push_back(sim::SwitchSetup{0x40});
    return setup;
  }()};
  const KitFunctions kit_ = simulator_.Kit();
  DongleHandle handle_{};
  Plan plan_;
  test::ScratchFolder scratch_;
};

TEST_F(RoundTest, TheAttemptIsJournalledBeforeTheRoundEnds) {
  Journal journal(JournalName());
  long holder = 0;
  // A true result here means the journal did not open, and the round below needs it open to record
  // its attempt.
  ASSERT_FALSE(journal.OpenForRun(holder));
  AttemptRecorder recorder(journal, "4711", "1.0");
  StopRequest stop;
  std::vector<std::string> written;
  // The callback notes the location, so the test can tell that the row was really written and not
  // found unchanged.
  const RoundWork work = JournalledRound(kit_, handle_, &plan_, journal, recorder, stop,
                                         [&](const Target& target, std::uint8_t) { written.push_back(target.location); });
  const Attempt attempt = work(0x40, RowTarget(plan_.rows[0], std::nullopt));
  EXPECT_EQ(Attempt::Result::kVerified, attempt.result);
  EXPECT_EQ(std::vector<std::string>{"Keller"}, written);
  const JournalEntry* line = LastEntry(journal.Text(), "Keller");
  ASSERT_NE(nullptr, line);
  EXPECT_EQ("verified", line->result);
  EXPECT_EQ("4711", line->dongle);
  EXPECT_FALSE(stop.Requested());

  // A second Journal on the same name loads from the disk while the first is still in scope, so
  // the count of one shows the line had reached the file by the time the round returned.
  Journal reread(JournalName());
  ASSERT_FALSE(reread.Load());
  EXPECT_EQ(1u, reread.Text().entries);
}

TEST(FindRunSwitch, TakesTheNamedAddressElseTheLowestAndListsEveryTkr20) {
  const std::uint8_t otherType = 7;
  // An address of 0 stands for no device found. An empty switches list does not mean an empty bus:
  // naming 0x44 leaves it empty although two switches are plugged in, and so does another type at
  // the lowest address.
  const struct Case {
    const char* name;
    std::vector<sim::SwitchSetup> bus;
    std::optional<std::uint8_t> named;
    std::uint8_t address;
    std::vector<std::uint8_t> switches;
  } cases[] = {
      {"an empty bus", {}, std::nullopt, 0, {}},
      {"one switch", {{0x40}}, std::nullopt, 0x40, {0x40}},
      {"two switches", {{0x44}, {0x40}}, std::nullopt, 0x40, {0x40, 0x44}},
      {"the address named: nothing else looked at", {{0x44}, {0x40}}, 0x44, 0x44, {}},
      {"another type first", {{0x40, otherType}, {0x44}}, std::nullopt, 0x40, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::Setup setup;
    setup.switches = c.bus;
    sim::Simulator simulator(setup);
    const KitFunctions kit = simulator.Kit();
    DongleHandle handle = kit.open();
    EnableI2cMode(kit, handle);
    const RunSwitch found = FindRunSwitch(kit, handle, Target{"Flur", FilledBlock(0x11), c.named});
    EXPECT_EQ(c.address, found.address);
    EXPECT_EQ(c.switches, found.switches);
    // Several holds from two listed switches on, so a named address reports false even beside a
    // second switch.
    EXPECT_EQ(c.switches.size() > 1, found.Several());
    kit.close(handle);
  }
}

}  // namespace
}  // namespace tkr::provision
