// The Linux kit against a fake iowarrior node: open and its faults, picking
// one of several dongles, stale replies, time-outs and unplugs.
#include <fcntl.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <vector>

#include "device/i2c_transport.h"
#include "device/wall_switch.h"
#include "tests/device/linux_kit_fixture.h"

namespace tkr::test {
namespace {

using Nodes = sim::FakeUsbDongle::Nodes;

// Drives the kit's open, read, write and close calls against fake sysfs entries and fake driver
// nodes, then looks at the recorded fault and at the fake kernel's counters. A test first plugs in
// dongles, then calls Kit() to create the LinuxKit, and only then opens through kit(). Tables that
// need a clean state per case call Reset() first, which is why their dongles are plugged in inside
// the loop. WriteReport and ReadReport move one report through the special mode pipe and return
// the byte count, 0 on failure.
class LinuxKitTest : public LinuxKitFixture {
 protected:
  std::uint32_t WriteReport(DongleHandle handle, std::uint32_t length = 64) {
    char report[64] = {0x02, char(0xC2), 0x40, char(0xF0)};
    return kit().write(handle, kSpecialModePipe, report, length);
  }
  std::uint32_t ReadReport(DongleHandle handle, char* reply) {
    return kit().read(handle, kSpecialModePipe, reply, 64);
  }
};

// firstNode 4 puts interface 1 on iowarrior5. After close the handle must be forgotten, not just
// its descriptor released: productId and write both answer 0 for it.
TEST_F(LinuxKitTest, OpenConfirmsTheDongleAndCloseLetsGo) {
  Plug({.serial = "0000C0DE", .firstNode = 4});
  LinuxKit& backend = Kit();
  DongleHandle handle = kit().open();
  ASSERT_NE(nullptr, handle) << DescribeDongleFault(backend.LastFault());
  EXPECT_EQ(0x1503u, kit().productId(handle));
  EXPECT_EQ("0000C0DE", backend.SerialOf(handle));
  EXPECT_TRUE(kernel().Node("iowarrior5")->IsOpen());
  kit().close(handle);
  EXPECT_EQ(0, kernel().OpenDescriptors());
  EXPECT_EQ(0u, kit().productId(handle)) << "a closed handle is no longer known";
  EXPECT_EQ(0u, WriteReport(handle));
}

TEST_F(LinuxKitTest, OpenTellsTheCasesApart) {
  IowInfo wrongInterface = sim::Iowarrior56Info();
  wrongInterface.interfaceNumber = 0;
  wrongInterface.reportSize = 8;
  // Each half of the check alone: interface 0 may also claim 64-byte reports.
  IowInfo interface0 = sim::Iowarrior56Info();
  interface0.interfaceNumber = 0;
  IowInfo smallReports = sim::Iowarrior56Info();
  smallReports.reportSize = 8;
  const struct {
    const char* name;
    std::function<void()> arrange;
    DongleFaultKind expected;
    const char* inMessage;
  } cases[] = {
      {"nothing on USB", [] {}, DongleFaultKind::kNoDongle, "there is no dongle"},
      {"no driver", [&] { Plug({.nodes = Nodes::kNone}); }, DongleFaultKind::kNoDriver, "modprobe iowarrior"},
      {"interface 0 only", [&] { Plug({.nodes = Nodes::kInterface0Only}); }, DongleFaultKind::kDriverRefused,
       "dmesg"},
      {"EACCES", [&] { Plug({}, EACCES); }, DongleFaultKind::kNoPermission, "/dev/usb/iowarrior1"},
      {"EPERM", [&] { Plug({}, EPERM); }, DongleFaultKind::kNoPermission, "udev rule"},
      {"another opener",
       [&] {
         Plug();
         ASSERT_GE(kernel().Calls(sysfs().Root()).open("/dev/usb/iowarrior1", O_RDWR), 0);
       },
       DongleFaultKind::kBusy, "another program"},
      {"node missing in /dev", [&] { sysfs().Add({}); }, DongleFaultKind::kNodeMissing,
       "/dev/usb/iowarrior1 is not there: the dongle went away, or udev has not made the node yet"},
      {"not interface 1",
       [&] {
         sysfs().Add({});
         kernel().AddNode({"iowarrior1", wrongInterface, 0, nullptr});
       },
       DongleFaultKind::kWrongInterface, "interface 0, report size 8"},
      {"interface 0 with 64-byte reports",
       [&] {
         sysfs().Add({});
         kernel().AddNode({"iowarrior1", interface0, 0, nullptr});
       },
       DongleFaultKind::kWrongInterface, "interface 0, report size 64"},
      {"interface 1 with 8-byte reports",
       [&] {
         sysfs().Add({});
         kernel().AddNode({"iowarrior1", smallReports, 0, nullptr});
       },
       DongleFaultKind::kWrongInterface, "interface 1, report size 8"},
      {"several",
       [&] {
         Plug({.port = "1", .serial = "00000001", .firstNode = 0});
         Plug({.port = "2", .serial = "00000002", .firstNode = 2});
       },
       DongleFaultKind::kSeveralDongles, "tkr20 scan"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    c.arrange();
    const int openBefore = kernel().OpenDescriptors();
    Kit();
    EXPECT_EQ(nullptr, kit().open());
    EXPECT_EQ(c.expected, FaultKind());
    EXPECT_THAT(DescribeDongleFault(kit_->LastFault()), ::testing::HasSubstr(c.inMessage));
    EXPECT_EQ(openBefore, kernel().OpenDescriptors()) << "open left a descriptor behind";
  }
}

// The index follows node numbers, not the order of plugging in: the second dongle, with firstNode
// 2, sits on iowarrior3 and is number 1, and the first is iowarrior7 and number 2. Serial numbers
// match in either case, as "0000bbbb" shows.
TEST_F(LinuxKitTest, SelectorPicksOneOfSeveral) {
  Plug({.port = "1", .serial = "0000AAAA", .firstNode = 6});
  Plug({.port = "2", .serial = "0000BBBB", .firstNode = 2});
  const struct {
    const char* selector;
    const char* node;  // nullptr: none
  } cases[] = {{"1", "iowarrior3"}, {"2", "iowarrior7"}, {"0000bbbb", "iowarrior3"},
               {"0000AAAA", "iowarrior7"}, {"3", nullptr}, {"0000CCCC", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.selector);
    // The dongles stay plugged in for the whole table; only the kit is made anew with the next
    // selector.
    Kit(*ParseDongleSelector(c.selector));
    DongleHandle handle = kit().open();
    if (c.node == nullptr) {
      EXPECT_EQ(nullptr, handle);
      EXPECT_EQ(DongleFaultKind::kNoSuchDongle, FaultKind());
      // The message repeats the selector as the user typed it, for an index and a serial number
      // alike.
      EXPECT_THAT(DescribeDongleFault(kit_->LastFault()), ::testing::HasSubstr(std::string("no dongle ") + c.selector));
      continue;
    }
    ASSERT_NE(nullptr, handle);
    EXPECT_TRUE(kernel().Node(c.node)->IsOpen());
    kit().close(handle);
  }
}

TEST_F(LinuxKitTest, ListingTakesSerialsFromTheDriverWhereSysfsHasNone) {
  // Sysfs shows no serial for the first; the second is held by another
  // program; the driver gives none for the third (not 8 characters long) and
  // cuts the fourth to 8.
  sysfs().Add({.port = "1", .serial = "", .firstNode = 0});
  kernel().AddNode({"iowarrior1", sim::Iowarrior56Info("0000AAAA"), 0, nullptr});
  Plug({.port = "2", .serial = "0000BBBB", .firstNode = 2});
  ASSERT_GE(kernel().Calls(sysfs().Root()).open("/dev/usb/iowarrior3", O_RDWR), 0);
  sysfs().Add({.port = "3", .serial = "A1B2", .firstNode = 4});
  kernel().AddNode({"iowarrior5", sim::Iowarrior56Info(""), 0, nullptr});
  sysfs().Add({.port = "4", .serial = "A1B2C3D4E5", .firstNode = 6});
  kernel().AddNode({"iowarrior7", sim::Iowarrior56Info("A1B2C3D4"), 0, nullptr});
  Kit();
  std::vector<std::string> listed;
  for (const DongleNode& d : kit_->ListDongles()) listed.push_back(d.node + " " + d.serial);
  EXPECT_EQ((std::vector<std::string>{"/dev/usb/iowarrior1 0000AAAA", "/dev/usb/iowarrior3 0000BBBB",
                                      "/dev/usb/iowarrior5 A1B2", "/dev/usb/iowarrior7 A1B2C3D4E5"}),
            listed);
  EXPECT_FALSE(kit_->LastFault()) << "a dongle in use is listed all the same";
  EXPECT_EQ(1, kernel().OpenDescriptors()) << "only the other program's";
}

TEST_F(LinuxKitTest, StaleRepliesAreReadAwayAtOpen) {
  // Replies an earlier program left: in the driver's queue, or still in the
  // dongle, whence they come only after the open.
  const struct {
    const char* name;
    std::size_t queued;
    std::size_t held;
    bool driverBusy;  // the first non-blocking read finds the driver's lock taken
  } cases[] = {
      {"queued", 3, 0, false},
      {"a full queue", sim::kDriverReplyQueue, 0, false},
      {"held in the dongle", 0, 1, false},
      {"four held in the dongle", 0, sim::kDriverWritesInFlight, false},
      {"queued and held", 2, 3, false},
      {"driver busy", 1, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    sim::FakeNode* node = Plug();
    for (std::size_t i = 0; i < c.queued; ++i) node->QueueReply({0x02, 0x80});
    for (std::size_t i = 0; i < c.held; ++i) node->HoldInDongle({0x02, 0x80});
    if (c.driverBusy) node->HoldLockForNextRead();
    Kit();
    DongleHandle handle = kit().open();
    ASSERT_NE(nullptr, handle) << DescribeDongleFault(kit_->LastFault());
    EXPECT_EQ(0u, node->QueuedReplies());
    EXPECT_EQ(0u, node->HeldReplies());
    EXPECT_EQ(0, kernel().WouldBlock());
    kit().close(handle);
  }
}

TEST_F(LinuxKitTest, ChatteringDongleCannotHoldTheOpenForEver) {
  sim::FakeNode* node = Plug();
  for (int i = 0; i < 1000; ++i) node->HoldInDongle({0x02, 0x80});
  Kit();
  DongleHandle handle = kit().open();
  EXPECT_NE(nullptr, handle);
  EXPECT_LT(kernel().Polls(), 200);
  EXPECT_GT(node->HeldReplies(), 0u);
  kit().close(handle);
}

TEST_F(LinuxKitTest, ReplyThatCannotAnswerTheRequestIsReadAway) {
  const std::vector<std::uint8_t> select{0x02, 0xC2, 0x40, 0xF0};
  const std::vector<std::uint8_t> probe{0x03, 0x02, 0x40};
  const struct {
    const char* name;
    std::vector<std::uint8_t> request;
    sim::DriverReport stale;
    bool toldApart;
  } cases[] = {
      {"another report ID", select, {0x03, 0x21}, true},
      {"a write reply to a read", probe, {0x02, 0x00}, true},
      {"another count", probe, {0x03, 0x21}, true},
      {"an error carries no count", probe, {0x03, 0x80}, false},
      {"same report ID", select, {0x02, 0x80}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    sim::FakeNode* node = Plug();
    Kit();
    DongleHandle handle = kit().open();
    ASSERT_NE(nullptr, handle);
    const sim::DriverReport answer{c.request[0], static_cast<std::uint8_t>(c.request[0] == 0x03 ? c.request[1] : 0)};
    node->QueueReply(c.stale);  // came after the open's settle window
    node->QueueReply(answer);
    char report[64] = {};
    std::copy(c.request.begin(), c.request.end(), report);
    ASSERT_EQ(64u, kit().write(handle, kSpecialModePipe, report, 64));
    ASSERT_EQ(64u, ReadReport(handle, report));
    const sim::DriverReport& expected = c.toldApart ? answer : c.stale;
    EXPECT_EQ(expected[0], std::uint8_t(report[0]));
    EXPECT_EQ(expected[1], std::uint8_t(report[1]));
    EXPECT_EQ(c.toldApart ? 0u : 1u, node->QueuedReplies());
    kit().close(handle);
  }
}

// Lengths below and above 64 all fail with the driver's EINVAL, whose text has to reach the
// message.
TEST_F(LinuxKitTest, DriverRefusesAReportOfAnotherLength) {
  Plug();
  Kit();
  DongleHandle handle = kit().open();
  for (const std::uint32_t length : {8u, 63u, 65u}) {
    EXPECT_EQ(0u, WriteReport(handle, length)) << length;
    EXPECT_EQ(DongleFaultKind::kTransferFailed, FaultKind());
    EXPECT_THAT(DescribeDongleFault(kit_->LastFault()), ::testing::HasSubstr(std::strerror(EINVAL)));
  }
  // A refused length does not spoil the handle: the next proper report goes through and clears the
  // fault. A timeout behaves differently and stays until the dongle is opened again.
  EXPECT_EQ(64u, WriteReport(handle, 64));
  EXPECT_FALSE(kit_->LastFault());
}

TEST_F(LinuxKitTest, SilentDongleTimesOutWithTheTimeoutGiven) {
  for (const int timeoutMs : {kDefaultReplyTimeoutMs, 250}) {
    SCOPED_TRACE(timeoutMs);
    Reset();
    // A silent dongle still accepts the request, so the write succeeds and the timeout falls on
    // the read.
    Plug()->SetSilent(true);
    Kit({}, timeoutMs);
    DongleHandle handle = kit().open();
    ASSERT_EQ(64u, WriteReport(handle));
    char reply[64];
    EXPECT_EQ(0u, ReadReport(handle, reply));
    const DongleFault& fault = kit_->LastFault();
    EXPECT_EQ(DongleFaultKind::kTimeout, fault.kind);
    EXPECT_EQ(TransferStep::kRead, fault.step);
    // The wait may be shorter than the timeout given, since time already spent can be taken off,
    // but it must be neither zero nor endless.
    EXPECT_GT(kernel().LastPollTimeoutMs(), 0);
    EXPECT_LE(kernel().LastPollTimeoutMs(), timeoutMs);
    EXPECT_THAT(DescribeDongleFault(fault, "select"),
                ::testing::HasSubstr(std::to_string(timeoutMs) + " ms (waiting for the reply of select"));
    kit().close(handle);
  }
}

// Replies cannot be matched to requests once one has timed out: the late one would be read as the
// answer to the next request. The handle therefore refuses all further transfers until it is
// closed and opened again, and opening drains the queue.
TEST_F(LinuxKitTest, AfterATimeoutALateReplyIsNeverTakenForTheNextAnswer) {
  sim::FakeNode* node = Plug();
  node->SetSilent(true);
  Kit();
  DongleHandle handle = kit().open();
  char reply[64];
  ASSERT_EQ(64u, WriteReport(handle));
  ASSERT_EQ(0u, ReadReport(handle, reply));
  node->QueueReply({0x02, 0x02});  // the late answer to the request that timed out
  node->SetSilent(false);

  // Noted before the refused calls, to show that they fail at once without reaching the node.
  const int polls = kernel().Polls();
  const int writes = node->Writes();
  EXPECT_EQ(0u, WriteReport(handle));
  // A reply is waiting and the dongle answers again, yet the read still has to return 0.
  EXPECT_EQ(0u, ReadReport(handle, reply));
  EXPECT_EQ(DongleFaultKind::kTimeout, FaultKind()) << "the first fault stays";
  EXPECT_EQ(polls, kernel().Polls()) << "no more waiting";
  EXPECT_EQ(writes, node->Writes());

  kit().close(handle);
  handle = kit().open();
  EXPECT_EQ(0u, node->QueuedReplies()) << "opening again reads the late reply away";
  EXPECT_EQ(64u, WriteReport(handle));
  kit().close(handle);
}

// The driver takes a limited number of unanswered writes. A silent dongle never frees a place, so
// the write after the last accepted one has to end in a timeout charged to the write step.
TEST_F(LinuxKitTest, FifthRequestInFlightTimesOutInsteadOfBlocking) {
  Plug()->SetSilent(true);
  Kit();
  DongleHandle handle = kit().open();
  for (int i = 0; i < sim::kDriverWritesInFlight; ++i) ASSERT_EQ(64u, WriteReport(handle)) << i;
  EXPECT_EQ(0u, WriteReport(handle));
  EXPECT_EQ(DongleFaultKind::kTimeout, FaultKind());
  EXPECT_EQ(TransferStep::kWrite, kit_->LastFault().step);
  EXPECT_EQ(0, kernel().WouldBlock());
}

TEST_F(LinuxKitTest, UnplugDuringAnOperationSaysSo) {
  const struct {
    const char* name;
    TransferStep step;
  } cases[] = {{"write", TransferStep::kWrite}, {"read", TransferStep::kRead}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    sim::FakeNode& node = *Plug();
    Kit();
    DongleHandle handle = kit().open();
    ASSERT_NE(nullptr, handle);
    // The node goes away after a successful open, so the failure appears in the transfer and not
    // in finding the dongle.
    node.Unplug();
    char reply[64];
    EXPECT_EQ(0u, c.step == TransferStep::kWrite ? WriteReport(handle) : ReadReport(handle, reply));
    EXPECT_EQ(DongleFaultKind::kUnplugged, FaultKind());
    EXPECT_EQ(c.step, kit_->LastFault().step);
    EXPECT_THAT(DescribeDongleFault(kit_->LastFault()), ::testing::HasSubstr("unplugged"));
    // Closing still has to give the descriptor back when the device is gone.
    kit().close(handle);
    EXPECT_EQ(0, kernel().OpenDescriptors());
  }
}

// Transfers on pipe 0 return 0, and the unchanged write count shows that the report never got to
// the node.
TEST_F(LinuxKitTest, OnlyTheSpecialModePipeIsReached) {
  Plug();
  Kit();
  DongleHandle handle = kit().open();
  char report[64] = {0x02};
  const int writesBefore = kernel().Node("iowarrior1")->Writes();
  EXPECT_EQ(0u, kit().write(handle, 0, report, 64));
  EXPECT_EQ(0u, kit().read(handle, 0, report, 64));
  EXPECT_EQ(writesBefore, kernel().Node("iowarrior1")->Writes());
}

// Kit() is left out on purpose. The call table has no LinuxKit to work with, so open returns null
// although a dongle is plugged in, and no node is touched.
TEST_F(LinuxKitTest, WithoutAnActiveKitOpenFindsNothing) {
  Plug();
  EXPECT_EQ(nullptr, kit().open());
  EXPECT_EQ(0, kernel().OpenDescriptors());
}

// Each kit works the dongle it chose, with the other's link open meanwhile.
TEST_F(LinuxKitTest, TwoKitsWorkTwoDonglesAtOnce) {
  sim::Setup atFirst;
  atFirst.switches.push_back({0x40});
  sim::Setup atSecond;
  atSecond.switches.push_back({0x80});
  sim::Simulator first(atFirst);
  sim::Simulator second(atSecond);
  sysfs().Add({.port = "1", .serial = "0000AAAA", .firstNode = 0});
  kernel().AddNode({"iowarrior1", sim::Iowarrior56Info("0000AAAA"), 0, &first});
  sysfs().Add({.port = "2", .serial = "0000BBBB", .firstNode = 2});
  kernel().AddNode({"iowarrior3", sim::Iowarrior56Info("0000BBBB"), 0, &second});
  {
    const auto kitFor = [this](const char* serial) {
      LinuxKitOptions options;
      options.calls = kernel().Calls(sysfs().Root());
      options.selector = *ParseDongleSelector(serial);
      return std::make_unique<LinuxKit>(std::move(options));
    };
    const auto one = kitFor("0000AAAA");
    const auto two = kitFor("0000BBBB");
    const KitFunctions kitOne = one->Kit();
    const KitFunctions kitTwo = two->Kit();
    DongleHandle handleOne = kitOne.open();
    DongleHandle handleTwo = kitTwo.open();
    ASSERT_NE(nullptr, handleOne);
    ASSERT_NE(nullptr, handleTwo);
    EnableI2cMode(kitOne, handleOne);
    EnableI2cMode(kitTwo, handleTwo);
    EXPECT_EQ(0x80, FindSwitch(kitTwo, handleTwo));
    EXPECT_EQ(0x40, FindSwitch(kitOne, handleOne));
    EXPECT_EQ("0000AAAA", one->SerialOf(handleOne));
    EXPECT_EQ("0000BBBB", two->SerialOf(handleTwo));
    kitOne.close(handleOne);
    kitTwo.close(handleTwo);
  }
  Reset();  // the nodes go before the simulators they answer from
}

TEST_F(LinuxKitTest, TraceNamesTheNodeAndWhatGetinfoSaid) {
  Plug({.serial = "0000BEEF", .firstNode = 8});
  Kit();
  DongleHandle handle = kit().open();
  ASSERT_NE(nullptr, handle);
  std::string trace;
  // Joined into one text, so the checks do not depend on which trace line holds which part.
  for (const std::string& line : trace_) trace += line + '\n';
  EXPECT_THAT(trace, ::testing::HasSubstr("iowarrior9 is interface 01 of 07c0:1503"));
  EXPECT_THAT(trace, ::testing::HasSubstr("open /dev/usb/iowarrior9: ok"));
  EXPECT_THAT(trace, ::testing::HasSubstr("product 0x1503, interface 1, report size 64, serial 0000BEEF"));
  kit().close(handle);
}

}  // namespace
}  // namespace tkr::test
