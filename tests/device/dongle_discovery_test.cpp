// Finding dongles in a temporary sysfs tree laid out as the kernel's, and
// picking one by index or serial number.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/dongle_discovery.h"
#include "sim/fake_sysfs.h"

namespace tkr::test {
namespace {

using Dongle = sim::FakeUsbDongle;
using Nodes = sim::FakeUsbDongle::Nodes;

// Joins the three fields with single spaces, so a dongle without a serial number shows two spaces
// in a row, as the "no serial" case expects.
std::vector<std::string> Names(const Discovery& found) {
  std::vector<std::string> names;
  for (const DongleNode& d : found.dongles) names.push_back(d.node + " " + d.serial + " " + d.usbPath);
  return names;
}

// The node of interface 1 follows that of interface 0, so firstNode 12 is found as iowarrior13 and
// firstNode 4 as iowarrior5. The result is sorted by number, not by text, which would put
// iowarrior13 before iowarrior5.
TEST(DongleDiscoveryTest, FindsInterfaceOneOfEachIoWarrior56) {
  const struct {
    const char* name;
    std::vector<Dongle> plugged;
    std::vector<std::string> expected;
    // Counts matching dongles with or without a usable node: one whole and one with interface 0
    // only make 2, of which 1 is refused. Without a driver it is 1 with none refused, and other
    // products or vendors do not count.
    int onUsb;
    int refused = 0;  // with a node for interface 0 only
  } cases[] = {
      {"none", {}, {}, 0},
      {"one", {{}}, {"/dev/usb/iowarrior1 0000A1B2 1-1"}, 1},
      {"two, by node number",
       {{.port = "3", .serial = "0000BBBB", .firstNode = 12}, {.port = "2", .serial = "0000AAAA", .firstNode = 4}},
       {"/dev/usb/iowarrior5 0000AAAA 1-2", "/dev/usb/iowarrior13 0000BBBB 1-3"},
       2},
      {"node on interface 0 only", {{.nodes = Nodes::kInterface0Only}}, {}, 1, 1},
      {"one whole, one on interface 0 only",
       {{.port = "1"}, {.port = "2", .firstNode = 4, .nodes = Nodes::kInterface0Only}},
       {"/dev/usb/iowarrior1 0000A1B2 1-1"},
       2,
       1},
      {"no driver", {{.nodes = Nodes::kNone}}, {}, 1},
      {"no serial", {{.serial = ""}}, {"/dev/usb/iowarrior1  1-1"}, 1},
      {"another IO-Warrior", {{.product = "1500"}}, {}, 0},
      {"another IO-Warrior on interface 0 only", {{.product = "1500", .nodes = Nodes::kInterface0Only}}, {}, 0},
      {"another vendor", {{.vendor = "04d8"}}, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    sim::FakeSysfs sysfs;
    // Foreign nodes are present in each case, so even "none" shows that they are skipped.
    sysfs.AddOtherUsbmisc("hiddev0");
    sysfs.AddOtherUsbmisc("iowarrior99");  // a node whose device is not ours
    for (const Dongle& d : c.plugged) sysfs.Add(d);
    const Discovery found = DiscoverDongles(sysfs.Root());
    EXPECT_EQ(c.expected, Names(found));
    EXPECT_EQ(c.onUsb, found.onUsb);
    EXPECT_EQ(c.refused, found.refused);
  }
}

// A root that does not exist gives an empty result, the same as a tree without dongles.
TEST(DongleDiscoveryTest, MissingSysfsFindsNothing) {
  const Discovery found = DiscoverDongles("/nonexistent/sysfs");
  EXPECT_TRUE(found.dongles.empty());
  EXPECT_EQ(0, found.onUsb);
}

// Each call reads the tree anew. After the removal onUsb must drop to 0 as well, or the dongle
// would look plugged in but without a driver.
TEST(DongleDiscoveryTest, UnplugTakesTheDongleAway) {
  sim::FakeSysfs sysfs;
  const Dongle dongle{};
  sysfs.Add(dongle);
  ASSERT_EQ(1u, DiscoverDongles(sysfs.Root()).dongles.size());
  sysfs.Remove(dongle);
  EXPECT_TRUE(DiscoverDongles(sysfs.Root()).dongles.empty());
  EXPECT_EQ(0, DiscoverDongles(sysfs.Root()).onUsb);
}

// "12" is taken as an index but "123" as a serial number. "0" is refused rather than read as a
// serial, as indexes start at 1. For a serial the index stays 0, and for an index the serial stays
// empty.
TEST(DongleSelectorTest, IndexOrSerial) {
  const struct {
    const char* text;
    bool valid;
    int index;
    const char* serial;
  } cases[] = {
      {"1", true, 1, ""},        {"12", true, 12, ""},      {"0000A1B2", true, 0, "0000A1B2"},
      {"123", true, 0, "123"},   {"0", false, 0, ""},       {"", false, 0, ""},
      {"-1", false, 0, ""},      {"a b", false, 0, ""},     {"/dev/usb/iowarrior1", false, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<DongleSelector> selector = ParseDongleSelector(c.text);
    // Stops the test on a mismatch, so that an empty selector is not dereferenced below.
    ASSERT_EQ(c.valid, selector.has_value());
    if (!selector) continue;
    EXPECT_EQ(c.index, selector->index);
    EXPECT_EQ(c.serial, selector->serial);
  }
}

// The fault depends on what was found before it depends on the selector: with nothing on USB, even
// index 1 gives kNoDongle and not kNoSuchDongle.
TEST(DongleSelectorTest, PickTellsWhyNoneFits) {
  Discovery two;
  two.dongles = {{"iowarrior1", "/dev/usb/iowarrior1", "0000AAAA", "1-1"},
                 {"iowarrior3", "/dev/usb/iowarrior3", "0000BBBB", "1-2"}};
  two.onUsb = 2;
  Discovery one;
  // Holds the second dongle only, so serial 0000AAAA, which `two` knows, is unknown here.
  one.dongles = {two.dongles[1]};
  one.onUsb = 1;
  const Discovery none;
  // On USB but with no entry in `dongles`; adding refused = 1 to a copy turns the fault from
  // kNoDriver into kDriverRefused.
  Discovery driverless;
  driverless.onUsb = 1;
  Discovery refused = driverless;
  refused.refused = 1;
  const struct {
    const char* name;
    const Discovery& found;
    // The index is the place in the list counted from 1, not the node number: 2 picks iowarrior3.
    // A default selector fits only if there is a single dongle.
    DongleSelector selector;
    const char* picked;  // node name, or nullptr
    DongleFaultKind fault;
  } cases[] = {
      {"the only one", one, {}, "iowarrior3", DongleFaultKind::kNone},
      {"several, none picked", two, {}, nullptr, DongleFaultKind::kSeveralDongles},
      {"by index", two, {2, ""}, "iowarrior3", DongleFaultKind::kNone},
      {"index too high", two, {3, ""}, nullptr, DongleFaultKind::kNoSuchDongle},
      {"by serial, any case", two, {0, "0000aaaa"}, "iowarrior1", DongleFaultKind::kNone},
      {"unknown serial", one, {0, "0000AAAA"}, nullptr, DongleFaultKind::kNoSuchDongle},
      {"nothing on USB", none, {1, ""}, nullptr, DongleFaultKind::kNoDongle},
      {"on USB without node", driverless, {}, nullptr, DongleFaultKind::kNoDriver},
      {"node for interface 0 only", refused, {}, nullptr, DongleFaultKind::kDriverRefused},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Pick pick = PickDongle(c.found, c.selector);
    EXPECT_EQ(c.fault, pick.fault.kind);
    if (c.picked == nullptr) {
      EXPECT_EQ(nullptr, pick.dongle);
    } else {
      ASSERT_NE(nullptr, pick.dongle);
      EXPECT_EQ(c.picked, pick.dongle->name);
    }
  }
}

}  // namespace
}  // namespace tkr::test
