// Each kit is bound to its own object: two simulated dongles in one process
// are two links that do not see each other, and a link may be worked on
// another thread and handed back.
#include <gtest/gtest.h>

#include <thread>

#include "block/config_block.h"
#include "device/i2c_transport.h"
#include "device/wall_switch.h"
#include "sim/simulator.h"

namespace tkr::test {
namespace {

// One switch at `address` holding `memory`.
sim::Setup OneSwitch(std::uint8_t address, const DeviceBlock& memory) {
  sim::Setup setup;
  setup.switches.push_back({address, sim::kDefaultSwitchType, memory});
  return setup;
}

DeviceBlock Filled(std::uint8_t value) {
  DeviceBlock block{};
  block.fill(value);
  return block;
}

// A dongle held open, in special mode.
struct Link {
  explicit Link(sim::Simulator& simulator) : kit(simulator.Kit()), handle(kit.open()) { EnableI2cMode(kit, handle); }
  ~Link() { CloseDongle(kit, handle); }
  KitFunctions kit;
  DongleHandle handle;
};

TEST(KitContext, TwoSimulatedDonglesOpenAtOnceAreWorkedApart) {
  sim::Simulator first(OneSwitch(0x40, Filled(0x11)));
  sim::Simulator second(OneSwitch(0x80, Filled(0x22)));
  Link one(first);
  Link two(second);
  ASSERT_NE(nullptr, one.handle);
  ASSERT_NE(nullptr, two.handle);

  EXPECT_EQ(0x40, FindSwitch(one.kit, one.handle));
  EXPECT_EQ(0x80, FindSwitch(two.kit, two.handle));
  ConfigBlock read{};
  ASSERT_EQ(kOk, ReadOutConfig(one.kit, one.handle, 0x40, read));
  EXPECT_EQ(ToKeySideOrder(Filled(0x11)), read);
  ASSERT_EQ(kOk, ReadOutConfig(two.kit, two.handle, 0x80, read));
  EXPECT_EQ(ToKeySideOrder(Filled(0x22)), read);

  // A write through one link reaches its switch only.
  ASSERT_EQ(kOk, WriteConfigBlock(two.kit, two.handle, 0x80, ToKeySideOrder(Filled(0x33))));
  EXPECT_EQ(Filled(0x33), *second.Memory(0x80));
  EXPECT_EQ(Filled(0x11), *first.Memory(0x40));
  EXPECT_EQ(1, first.OpenHandles());
  EXPECT_EQ(1, second.OpenHandles());
  EXPECT_EQ(0, first.Counts().Of(sim::Operation::kBlockWrite));
}

TEST(KitContext, ALinkGoesToAWorkerThreadAndBack) {
  sim::Simulator simulator(OneSwitch(0x40, Filled(0x5A)));
  sim::Simulator other(OneSwitch(0x40, Filled(0x00)));
  Link link(simulator);
  ConfigBlock read{};
  int result = kNothingDone;
  std::thread worker([&link, &read, &result] {
    result = ReadOutConfig(link.kit, link.handle, FindSwitch(link.kit, link.handle), read);
  });
  // Meanwhile this thread works a link of its own.
  Link mine(other);
  EXPECT_EQ(0x40, FindSwitch(mine.kit, mine.handle));
  worker.join();
  EXPECT_EQ(kOk, result);
  EXPECT_EQ(ToKeySideOrder(Filled(0x5A)), read);
  // Back here, the same link goes on.
  ASSERT_EQ(kOk, WriteConfigBlock(link.kit, link.handle, 0x40, ToKeySideOrder(Filled(0xA5))));
  EXPECT_EQ(Filled(0xA5), *simulator.Memory(0x40));
  EXPECT_EQ(Filled(0x00), *other.Memory(0x40));
}

TEST(KitContext, AKitWithoutAnObjectHoldsNoDongle) {
  const KitFunctions none;
  EXPECT_EQ(nullptr, none.open());
  char report[64] = {};
  EXPECT_EQ(0u, none.write(nullptr, kSpecialModePipe, report, sizeof report));
  EXPECT_EQ(0u, none.read(nullptr, kSpecialModePipe, report, sizeof report));
  EXPECT_EQ(0u, none.productId(nullptr));
}

}  // namespace
}  // namespace tkr::test
