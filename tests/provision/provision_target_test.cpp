// One round's work towards a plan row on the simulated bus: a switch already
// configured as another done row is left alone where the row was picked, and
// written as asked where the user named it.
#include <gtest/gtest.h>

#include "device/i2c_transport.h"
#include "provision/targets.h"
#include "sim/simulator.h"
#include "tests/support/test_blocks.h"

namespace tkr::provision {
namespace {

using test::FilledBlock;

class ProvisionTargetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    handle_ = kit_.open();
    EnableI2cMode(kit_, handle_);
    PlanRow flur;
    flur.location = "Flur";
    flur.block = FilledBlock(0x11);
    PlanRow keller;
    keller.location = "Keller";
    keller.block = FilledBlock(0x22);
    plan_.rows = {flur, keller};
    // Keller done: the switch on the bus got its block, and it stays plugged in.
    ASSERT_TRUE(ProvisionSwitch(kit_, handle_, 0x40, keller.block).Done());
    JournalEntry entry;
    entry.location = "Keller";
    entry.result = "verified";
    entry.after = keller.block;
    journal_.Add(entry);
  }
  void TearDown() override { kit_.close(handle_); }

  ConfigBlock SwitchHolds() const { return *ReadSwitch(kit_, handle_, 0x40).before; }

  sim::Simulator simulator_{[] {
    sim::Setup setup;
    setup.switches.push_back(sim::SwitchSetup{0x40});
    return setup;
  }()};
  const KitFunctions kit_ = simulator_.Kit();
  DongleHandle handle_{};
  Plan plan_;
  JournalText journal_;
};

TEST_F(ProvisionTargetTest, APickedRowLeavesASwitchConfiguredAsAnotherDoneRowAlone) {
  bool written = false;
  const Attempt attempt = ProvisionTarget(kit_, handle_, 0x40, RowTarget(plan_.rows[0], std::nullopt), &plan_,
                                          journal_, [&] { written = true; });
  EXPECT_EQ(Attempt::Result::kUnchanged, attempt.result);
  EXPECT_EQ("Keller", attempt.configuredAs);
  EXPECT_EQ(FilledBlock(0x22), attempt.after);
  EXPECT_FALSE(written);
  EXPECT_EQ(FilledBlock(0x22), SwitchHolds());
}

TEST_F(ProvisionTargetTest, ANamedRowIsWrittenWhatTheSwitchHolds) {
  bool written = false;
  const Attempt attempt = ProvisionTarget(kit_, handle_, 0x40, RowTarget(plan_.rows[0], std::nullopt), nullptr,
                                          journal_, [&] { written = true; });
  EXPECT_EQ(Attempt::Result::kVerified, attempt.result);
  EXPECT_TRUE(attempt.configuredAs.empty());
  EXPECT_TRUE(written);
  EXPECT_EQ(FilledBlock(0x11), SwitchHolds());
}

TEST_F(ProvisionTargetTest, ASwitchThatMatchesNoDoneRowIsWritten) {
  journal_ = JournalText{};  // Keller not done: its block on the switch is no reason to stop
  const Attempt attempt =
      ProvisionTarget(kit_, handle_, 0x40, RowTarget(plan_.rows[0], std::nullopt), &plan_, journal_);
  EXPECT_EQ(Attempt::Result::kVerified, attempt.result);
  EXPECT_EQ(FilledBlock(0x11), SwitchHolds());
}

TEST_F(ProvisionTargetTest, NoSwitchAnsweringIsAFailedDetectionWithoutBusTraffic) {
  const int before = simulator_.Counts().KitCalls();
  const Attempt attempt = ProvisionTarget(kit_, handle_, 0, RowTarget(plan_.rows[0], std::nullopt), nullptr, journal_);
  EXPECT_EQ(Attempt::Result::kFailed, attempt.result);
  EXPECT_EQ(Step::kDetect, attempt.step);
  EXPECT_EQ("failed:detect", attempt.JournalResult());
  EXPECT_EQ(before, simulator_.Counts().KitCalls());
}

}  // namespace
}  // namespace tkr::provision
