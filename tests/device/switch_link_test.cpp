// The connect sequence both front ends share: what each step reports, and
// which kit calls it makes on the way (the window's acceptance checks compare
// them call by call).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/switch_link.h"
#include "sim/setup_text.h"
#include "sim/simulator.h"

namespace tkr::test {
namespace {

sim::Setup SetupOf(const std::string& text) {
  sim::Setup setup;
  std::string error;
  // EXPECT because ASSERT cannot be used in a function that returns a value; after a bad text the
  // test runs on with whatever was set up.
  EXPECT_TRUE(sim::ApplySetupText(text, setup, error)) << error;
  setup.keepLog = true;
  return setup;
}

TEST(SwitchLink, EachStepSaysWhatWentWrong) {
  // The first switch that answers decides: with type 7 at 0x80 the connect reports kNotTkr20 and
  // does not go on to 0xA0. After a failed mode report the connect finds no switch, since nothing
  // answers outside the I2C mode.
  const struct {
    const char* bus;
    LinkProblem opened;
    LinkProblem connected;  // after an open that found the dongle
    std::uint8_t address;
    // Minus one stands for any negative result; the exact error code is not held. A switch listed
    // without a type has type 13.
    int type;
  } cases[] = {
      {"switch 0x40", LinkProblem::kNone, LinkProblem::kNone, 0x40, 13},
      {"switch 0x80 type 7; switch 0xA0", LinkProblem::kNone, LinkProblem::kNotTkr20, 0x80, 7},
      {"", LinkProblem::kNone, LinkProblem::kNoSwitch, 0, 0},
      {"switch 0x40; fault type-read 1 short-read", LinkProblem::kNone, LinkProblem::kTypeUnreadable, 0x40, -1},
      {"switch 0x40; fault mode 1 short-write", LinkProblem::kModeFailed, LinkProblem::kNoSwitch, 0, 0},
      {"switch 0x40; product 0x1500", LinkProblem::kWrongProduct, LinkProblem::kNone, 0, 0},
      {"switch 0x40; dongle absent", LinkProblem::kNoDongle, LinkProblem::kNone, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bus);
    sim::Simulator simulator(SetupOf(c.bus));
    const KitFunctions kit = simulator.Kit();
    DongleHandle handle = nullptr;
    const LinkStep opened = OpenLinkDongle(kit, handle);
    EXPECT_EQ(c.opened, opened.problem);
    // These two problems leave nothing to connect to, so the connected, address and type columns
    // of their rows are not looked at.
    if (opened.problem == LinkProblem::kNoDongle || opened.problem == LinkProblem::kWrongProduct) {
      EXPECT_EQ(0, simulator.Counts().writes) << "no mode report to a dongle that is not ours";
      continue;
    }
    // Also holds for the row whose mode report fails: the product is identified before the mode is
    // switched.
    EXPECT_EQ(kProductIoWarrior56, opened.productId);
    const LinkStep connected = ConnectTkr20(kit, handle);
    EXPECT_EQ(c.connected, connected.problem);
    EXPECT_EQ(c.address, connected.address);
    if (c.type < 0) {
      EXPECT_LT(connected.type, 0);
    } else if (connected.problem != LinkProblem::kNoSwitch) {
      EXPECT_EQ(c.type, connected.type);
    }
  }
}

// The calls of a connect: the window's recordings hold exactly these (their
// order is held by the window's replay tests).
TEST(SwitchLink, AConnectMakesTheWindowsCalls) {
  // The scan starts at 0x02 and goes up by two, so a switch at 0x04 is met on the second probe.
  sim::Simulator simulator(SetupOf("switch 0x04"));
  const KitFunctions kit = simulator.Kit();
  DongleHandle handle = nullptr;
  ASSERT_TRUE(OpenLinkDongle(kit, handle));
  ASSERT_TRUE(ConnectTkr20(kit, handle));
  const sim::Counters& counts = simulator.Counts();
  EXPECT_EQ(1, counts.opens);
  EXPECT_EQ(1, counts.Of(sim::Operation::kModeSwitch));
  EXPECT_EQ(2, counts.Of(sim::Operation::kProbe)) << "the scan stops at the first that answers";
  EXPECT_EQ(1, counts.Of(sim::Operation::kTypeRead));
  // A connect leaves the dongle open; closing it is up to the caller.
  EXPECT_EQ(0, counts.closes);

  // Connecting again releases the handle still held first.
  ASSERT_TRUE(OpenLinkDongle(kit, handle));
  EXPECT_EQ(1, simulator.Counts().closes);
  // Two opens and one close leave one handle, so reconnecting does not leak the old one.
  EXPECT_EQ(1, simulator.OpenHandles());
}

TEST(SwitchLink, AnAddressAskedIsProbedAloneAndMustAnswer) {
  sim::Simulator simulator(SetupOf("switch 0x40; switch 0x80"));
  const KitFunctions kit = simulator.Kit();
  DongleHandle handle = nullptr;
  ASSERT_TRUE(OpenLinkDongle(kit, handle));
  // With an address given there is no scan: 0x40 would have answered first, yet a single probe
  // goes out, to 0x80.
  const LinkStep at80 = ConnectTkr20(kit, handle, 0x80);
  EXPECT_TRUE(at80);
  EXPECT_EQ(0x80, at80.address);
  EXPECT_EQ(1, simulator.Counts().Of(sim::Operation::kProbe));
  // No fall back to the switches that are there: silence at the address asked is kNoSwitch, with
  // the address left at 0.
  const LinkStep at60 = ConnectTkr20(kit, handle, 0x60);
  EXPECT_EQ(LinkProblem::kNoSwitch, at60.problem);
  EXPECT_EQ(0, at60.address);
}

TEST(SwitchLink, AScanTypesEveryDeviceAndStopsWhenAHookSays) {
  // The fault hits the second type read, which belongs to the second device found, 0x40. The scan
  // has to report that device without a type and still go on to 0x90.
  sim::Simulator simulator(SetupOf("switch 0x10 type 7; switch 0x40; switch 0x90; fault type-read 2 short-read"));
  const KitFunctions kit = simulator.Kit();
  DongleHandle handle = nullptr;
  ASSERT_TRUE(OpenLinkDongle(kit, handle));
  std::vector<ScannedDevice> found;
  std::vector<std::uint8_t> probed;
  ScanHooks hooks;
  hooks.beforeProbe = [&](std::uint8_t address) { probed.push_back(address); };
  hooks.found = [&](const ScannedDevice& device) {
    found.push_back(device);
    // False from this hook means carry on; true, as further down, ends the scan.
    return false;
  };
  ScanBus(kit, handle, 0x0E, hooks);
  ASSERT_EQ(3u, found.size());
  EXPECT_EQ(0x10, found[0].address);
  EXPECT_EQ(7, found[0].type);
  EXPECT_EQ(0x40, found[1].address);
  EXPECT_FALSE(found[1].type) << "the second type read was cut short";
  EXPECT_LT(found[1].typeResult, 0);
  EXPECT_EQ(0x90, found[2].address);
  EXPECT_EQ(13, found[2].type);
  EXPECT_EQ(0x0E, probed.front());
  EXPECT_EQ(254, probed.back());
  // Only even addresses are probed: (254 - 14) / 2 + 1 = 121.
  EXPECT_EQ(121u, probed.size());  // 0x0E..0xFE

  // A hook that ends the scan: after the first silence, and at the first device.
  probed.clear();
  found.clear();
  // Asked after a probe that got no answer. Nothing sits at 0x0E, so the scan ends after that one
  // probe and finds no device.
  hooks.stopAfterSilence = [] { return true; };
  ScanBus(kit, handle, 0x0E, hooks);
  EXPECT_EQ(std::vector<std::uint8_t>{0x0E}, probed);
  // An empty hook is simply not called, so the scan runs past silent addresses again.
  hooks.stopAfterSilence = nullptr;
  hooks.found = [&](const ScannedDevice& device) {
    found.push_back(device);
    return true;
  };
  probed.clear();
  ScanBus(kit, handle, 0x0E, hooks);
  // The list was not cleared before this scan, which is fine because the previous one added
  // nothing. The device at 0x10 ends it, so 0x40 and 0x90 are not reached.
  EXPECT_EQ(1u, found.size());
  EXPECT_EQ(0x10, probed.back());
}

TEST(SwitchLink, TheSecondSwitchCheckListsEveryTkr20FromTheOneTaken) {
  sim::Simulator simulator(SetupOf("switch 0x20; switch 0x30 type 7; switch 0x60; switch 0xFE"));
  const KitFunctions kit = simulator.Kit();
  DongleHandle handle = nullptr;
  ASSERT_TRUE(OpenLinkDongle(kit, handle));
  int seen = 0;
  ScanHooks hooks;
  hooks.found = [&seen](const ScannedDevice&) { return ++seen, false; };
  // The address taken heads the list without being probed again; the search starts above it. 0x30
  // answers but has type 7, so it is left out.
  EXPECT_EQ((std::vector<std::uint8_t>{0x20, 0x60, 0xFE}), Tkr20sFrom(kit, handle, 0x20, hooks));
  EXPECT_EQ(3, seen) << "the caller's hook sees every device above, of any type";
  // Clears the counters as well; otherwise the probes of the first check would still be counted
  // below.
  simulator.ClearLog();
  // The last even address is an edge: 0xFE + 2 does not fit a std::uint8_t and would wrap to 0,
  // starting the scan over from the bottom.
  EXPECT_EQ(std::vector<std::uint8_t>{0xFE}, Tkr20sFrom(kit, handle, 0xFE, {}));
  EXPECT_EQ(0, simulator.Counts().Of(sim::Operation::kProbe)) << "nothing lies above the last address";
}

}  // namespace
}  // namespace tkr::test
