// The device link end to end through the Linux kit: a fake iowarrior node
// that hands each request to the simulated dongle and queues its reply.
#include "device/i2c_transport.h"
#include "device/wall_switch.h"
#include "tests/device/linux_kit_fixture.h"
#include "tests/device/sim_fixture.h"

namespace tkr::test {
namespace {

class LinuxKitSimTest : public LinuxKitFixture {
 protected:
  // Simulated bus, one dongle plugged in, opened, in I2C mode.
  void Connect(const std::string& setupText) {
    Simulate(setupText);
    node_ = Plug();
    Kit();
    handle_ = kit().open();
    ASSERT_NE(nullptr, handle_) << DescribeDongleFault(kit_->LastFault());
    ASSERT_EQ(0x1503u, kit().productId(handle_));
    ASSERT_EQ(64u, EnableI2cMode(kit(), handle_));
  }

  sim::FakeNode* node_ = nullptr;
  DongleHandle handle_ = nullptr;
};

TEST_F(LinuxKitSimTest, FindsReadsAndWritesTheSwitch) {
  const DeviceBlock memory = DistinctDeviceBlock();
  Connect("switch 0x40");
  simulator_->SetMemory(0x40, memory);

  EXPECT_EQ(0x40, FindSwitch(kit(), handle_));
  EXPECT_EQ(kSwitchTypeTkr20, ReadSwitchType(kit(), handle_, 0x40));
  ConfigBlock block{};
  ASSERT_EQ(kOk, ReadOutConfig(kit(), handle_, 0x40, block));
  EXPECT_EQ(ToKeySideOrder(memory), block);

  ConfigBlock changed = block;
  changed[1] ^= 0x5A;
  changed[32] ^= 0xA5;
  ASSERT_EQ(kOk, WriteConfigBlock(kit(), handle_, 0x40, changed));
  EXPECT_EQ(ToDeviceOrder(changed), simulator_->Memory(0x40));
  ConfigBlock readBack{};
  ASSERT_EQ(kOk, ReadOutConfig(kit(), handle_, 0x40, readBack));
  EXPECT_EQ(changed, readBack);
  EXPECT_EQ(0u, node_->QueuedReplies());
  EXPECT_EQ(0, kernel().WouldBlock());
}

TEST_F(LinuxKitSimTest, EmptyBusScansAllAddressesWithoutTimeouts) {
  Connect("");
  EXPECT_EQ(0, FindSwitch(kit(), handle_));
  EXPECT_EQ(kProbedAddressCount, simulator_->Counts().Of(sim::Operation::kProbe));
  EXPECT_FALSE(kit_->LastFault());
}

TEST_F(LinuxKitSimTest, StaleRepliesOfAnEarlierProgramDoNotAnswerOurRequests) {
  const struct {
    const char* name;
    sim::DriverReport reply;
    int queued;  // in the driver's queue
    int held;    // still in the dongle: the program closed the node before they came
  } cases[] = {
      {"block reads that found no switch, queued", {0x03, 0x80}, 3, 0},
      {"a failed select, held", {0x02, 0x80}, 0, 1},
      {"four failed selects, held", {0x02, 0x80}, 0, sim::kDriverWritesInFlight},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    Simulate("switch 0x40");
    node_ = Plug();
    for (int i = 0; i < c.queued; ++i) node_->QueueReply(c.reply);
    for (int i = 0; i < c.held; ++i) node_->HoldInDongle(c.reply);
    Kit();
    handle_ = kit().open();
    ASSERT_NE(nullptr, handle_);
    EnableI2cMode(kit(), handle_);
    ConfigBlock block{};
    EXPECT_EQ(kOk, ReadOutConfig(kit(), handle_, 0x40, block));
    EXPECT_EQ(ToKeySideOrder(sim::DefaultMemory()), block);
    EXPECT_EQ(0u, node_->HeldReplies());
    kit().close(handle_);
  }
}

TEST_F(LinuxKitSimTest, FaultsReachTheCallerAsResultCodes) {
  const struct {
    const char* fault;
    int expected;
    DongleFaultKind kind;  // of the kit call that failed, if one did
  } cases[] = {
      // A reply cut short never makes a whole report: the read times out.
      {"fault block-read 1 short-read", kShortRead, DongleFaultKind::kTimeout},
      {"fault select 1 short-write", kShortWrite, DongleFaultKind::kTimeout},
      {"fault block-read 1 status 0x80", kI2cError, DongleFaultKind::kNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    Reset();
    Connect(std::string("switch 0x40; ") + c.fault);
    ConfigBlock block{};
    EXPECT_EQ(c.expected, ReadOutConfig(kit(), handle_, 0x40, block));
    EXPECT_EQ(c.kind, FaultKind());
    kit().close(handle_);
  }
}

TEST_F(LinuxKitSimTest, UnplugDuringTheReadOutFailsItAndSaysSo) {
  Connect("switch 0x40");
  node_->Unplug();
  ConfigBlock block{};
  EXPECT_EQ(kShortWrite, ReadOutConfig(kit(), handle_, 0x40, block));
  EXPECT_EQ(DongleFaultKind::kUnplugged, FaultKind());
}

}  // namespace
}  // namespace tkr::test
