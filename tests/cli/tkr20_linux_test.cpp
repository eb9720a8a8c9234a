// tkr20 end to end through the Linux kit: the real kit choice (the default on
// Linux), a temporary sysfs tree, and fake iowarrior nodes whose requests the
// simulated dongle answers.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cli/tkr20_app.h"
#include "config/tkr_format.h"
#include "device/kit_linux.h"
#include "device/linux_host.h"
#include "sim/fake_host.h"
#include "sim/fake_iowarrior.h"
#include "sim/fake_sysfs.h"
#include "sim/setup_text.h"
#include "sim/simulator.h"

namespace tkr::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using Nodes = sim::FakeUsbDongle::Nodes;

// Runs tkr20 through the real Linux kit while its system calls go to a fake kernel and a temporary
// sysfs tree, and checks output, exit codes and what reached the simulated switch. Simulate builds
// the bus and an empty kernel, Plug then adds a dongle to sysfs and, where it has an interface 1
// node, to the kernel, joined to that simulator; the order matters because Simulate drops earlier
// nodes. Tkr20 puts the fake calls in place for one run. Simulate leaves sysfs alone, so a test
// that starts over replaces that as well. The doctor tests add a fake host for the udev rule, the
// groups and the user.
struct Tkr20Run {
  int code = -1;
  std::string out;
  std::string err;
};

// The bus starts with one switch at 0x40, but no dongle is attached: a test that needs one calls
// Plug, and one that does not sees an empty USB.
class Tkr20LinuxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A name of this run's own, so two runs at once never share a folder.
    dir_ = std::filesystem::temp_directory_path() /
           ("tkr20_linux_" + std::to_string(std::random_device{}()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    Simulate("switch 0x40");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Starts the bus and the kernel afresh, with operation counts and nodes gone. Set-up text in
  // error fails the test and leaves the earlier simulator in place, since the assertion returns
  // from this helper alone.
  void Simulate(const std::string& setupText) {
    sim::Setup setup;
    std::string error;
    ASSERT_TRUE(sim::ApplySetupText(setupText, setup, error)) << error;
    kernel_.reset();  // its nodes may hold a handle of the simulator
    sim_.reset();
    sim_ = std::make_unique<sim::Simulator>(std::move(setup));
    kernel_ = std::make_unique<sim::FakeKernel>();
  }

  // A dongle on USB; with a node on interface 1 the kernel holds it, joined
  // to the simulator unless silent.
  sim::FakeNode* Plug(const sim::FakeUsbDongle& dongle = {}, int openError = 0, bool joined = true) {
    // Done for any dongle, with nodes or without, because sysfs lists a device that the driver did
    // not take.
    sysfs_->Add(dongle);
    // Null when there is no interface 1 node, so a caller that goes on with the result must plug a
    // dongle with both nodes.
    if (dongle.nodes != Nodes::kBoth) return nullptr;
    // Interface 0 takes firstNode and interface 1 the number after it: firstNode 0 gives
    // iowarrior1, firstNode 4 gives iowarrior5. Without a simulator the node opens but its
    // requests get no reply, which is how a silent dongle is made.
    return &kernel_->AddNode({"iowarrior" + std::to_string(dongle.firstNode + 1), sim::Iowarrior56Info(dongle.serial),
                              openError, joined ? sim_.get() : nullptr});
  }

  // One run of the command. The kernel and the sysfs tree stay as they are between calls, so a
  // test can run several commands on the same dongle.
  Tkr20Run Tkr20(const std::vector<std::string>& arguments) {
    SystemCalls calls = kernel_->Calls(sysfs_->Root());
    // The lambda copies the original poll before the member is replaced, so calling it does not
    // lead back into the lambda.
    calls.poll = [this, poll = calls.poll](pollfd* fds, nfds_t count, int timeoutMs) {
      if (interruptedPolls_ == 0) return poll(fds, count, timeoutMs);
      // Counts down, so just the next polls fail, with the result and errno the kernel gives when
      // a signal ends a wait; later ones reach the fake again.
      --interruptedPolls_;
      errno = EINTR;
      return -1;
    };
    // Holds for the rest of this function; the kit's calls reach the fakes for as long as it
    // lives.
    const ScopedSystemCalls fake(std::move(calls));
    std::ostringstream out;
    std::ostringstream err;
    std::istringstream in;
    cli::Context context{out, err, in};
    context.pause = [](std::chrono::milliseconds) {};  // the station's waits; the schedule counts probes
    Tkr20Run run;
    run.code = cli::RunTkr20(arguments, context);
    run.out = out.str();
    run.err = err.str();
    // Checked after each run made through this helper, so a test need not ask for it. A real
    // driver would hang at such a call, where the fake merely counts it.
    EXPECT_EQ(0, kernel_->WouldBlock()) << "a call the real driver would have blocked in";
    return run;
  }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  std::string WriteTkr(const std::string& name, const ConfigBlock& block) {
    const std::vector<std::uint8_t> bytes = FormatTkrFile(block);
    std::ofstream(Path(name), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return Path(name);
  }
  // The simulator keeps the device's byte order, so the block is turned into the order of
  // ConfigBlock before it is compared with one from a file. There must be a switch at 0x40.
  ConfigBlock SwitchBlock() const { return ToKeySideOrder(*sim_->Memory(0x40)); }

  std::unique_ptr<sim::Simulator> sim_;
  // Declared after sim_ and therefore destroyed before it, the same order that Simulate keeps by
  // hand: nodes may still hold a handle of the simulator.
  std::unique_ptr<sim::FakeKernel> kernel_;
  // Made with the fixture and not by Simulate. Tests that begin again assign a new one, or the old
  // dongle would be listed beside the new.
  std::unique_ptr<sim::FakeSysfs> sysfs_ = std::make_unique<sim::FakeSysfs>();
  std::filesystem::path dir_;
  // Set by a request hook during a run and used up by the poll wrapper in Tkr20.
  int interruptedPolls_ = 0;  // the next polls that a signal ends, as Ctrl-C ends a wait in the kernel
};

TEST_F(Tkr20LinuxTest, ScanThroughTheDefaultKit) {
  // The second device answers with another type, so the scan has to list it without taking it for
  // a TKR20.
  Simulate("switch 0x40; switch 0x60 type 7");
  Plug();
  // No --kit is given, so this goes through the program's own choice of kit.
  const Tkr20Run run = Tkr20({"scan"});
  EXPECT_EQ(0, run.code) << run.err;
  EXPECT_EQ("address\ttype\tdevice\n0x40\t13\tTKR20\n0x60\t7\tother device\n", run.out);
  EXPECT_EQ(0, kernel_->OpenDescriptors()) << "the dongle is closed at the end";
}

TEST_F(Tkr20LinuxTest, ReadSavesTheSwitchsBlock) {
  DeviceBlock memory{};
  // Every byte differs, starting 0x11, 0x12, 0x13, so a byte in the wrong place shows in the
  // comparison.
  for (std::size_t i = 0; i < memory.size(); ++i) memory[i] = static_cast<std::uint8_t>(0x11 + i);
  sim_->SetMemory(0x40, memory);
  Plug();
  const Tkr20Run run = Tkr20({"--kit", "linux", "read", "-o", Path("read.tkr")});
  ASSERT_EQ(0, run.code) << run.err;
  std::ifstream file(Path("read.tkr"), std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  // The file holds the block in the order of ConfigBlock, not in the device's, hence the
  // conversion of the expected value.
  EXPECT_EQ(ToKeySideOrder(memory), ParseTkrFile(bytes, ConfigBlock{}).block);
}

TEST_F(Tkr20LinuxTest, WriteVerifiesThroughTheDriverNode) {
  Plug();
  ConfigBlock block = SwitchBlock();
  block[0] = 1;   // one rocker
  // Flipping a bit, rather than setting it, makes the block differ from the switch's whatever it
  // held.
  block[1] ^= 0x04;
  const Tkr20Run run = Tkr20({"write", WriteTkr("new.tkr", block)});
  EXPECT_EQ(0, run.code) << run.err;
  EXPECT_THAT(run.out, HasSubstr("Written and verified"));
  EXPECT_EQ(block, SwitchBlock());
  EXPECT_EQ(1, sim_->Counts().Of(sim::Operation::kBlockWrite));
  // The first read fetches the old block, the second checks the new one.
  EXPECT_EQ(2, sim_->Counts().Of(sim::Operation::kBlockRead)) << "the write is read back";
}

TEST_F(Tkr20LinuxTest, SeveralDonglesAreListedAndPicked) {
  // Not joined to the simulator, so a command that picked this dongle by mistake would time out
  // instead of finding the switch.
  Plug({.port = "1", .serial = "0000AAAA", .firstNode = 0}, 0, false);  // its bus stays silent
  Plug({.port = "2", .serial = "0000BBBB", .firstNode = 4});
  Tkr20Run run = Tkr20({"scan"});
  EXPECT_EQ(0, run.code) << run.err;
  // With two dongles the scan lists them and ends with 0 rather than choosing one. The nodes are
  // iowarrior1 and iowarrior5, one above each firstNode.
  EXPECT_EQ("dongle\tnode\tserial\n1\t/dev/usb/iowarrior1\t0000AAAA\n2\t/dev/usb/iowarrior5\t0000BBBB\n", run.out);
  EXPECT_THAT(run.err, HasSubstr("--dongle N"));

  run = Tkr20({"scan", "--json"});
  EXPECT_THAT(run.out, HasSubstr("\"serial\": \"0000BBBB\""));

  // The dongle is picked by its place in the list and by its serial number, which matches in lower
  // case too.
  for (const char* pick : {"2", "0000bbbb"}) {
    run = Tkr20({"--dongle", pick, "scan"});
    EXPECT_EQ(0, run.code) << pick << ": " << run.err;
    EXPECT_THAT(run.out, HasSubstr("0x40\t13\tTKR20")) << pick;
  }
  // A command that needs one dongle refuses to guess and ends with 2, the code for wrong usage.
  run = Tkr20({"read"});
  EXPECT_EQ(2, run.code);
  EXPECT_EQ("tkr20: 2 dongles are attached: 'tkr20 scan' lists them; pick one with --dongle N or --dongle SERIAL\n",
            run.err);
}

TEST_F(Tkr20LinuxTest, SerialFromSysfsWhereTheDriverGivesNone) {
  Plug({.port = "1", .serial = "0000AAAA", .firstNode = 0}, 0, false);
  // The driver gives a serial number only when it has exactly 8 characters.
  sysfs_->Add({.port = "2", .serial = "A1B2C3", .firstNode = 4});
  // Added by hand because Plug would give the same serial number to sysfs and to the driver; here
  // the driver reports an empty one, so A1B2C3 can come from sysfs alone.
  kernel_->AddNode({"iowarrior5", sim::Iowarrior56Info(""), 0, sim_.get()});
  Tkr20Run run = Tkr20({"scan"});
  EXPECT_EQ("dongle\tnode\tserial\n1\t/dev/usb/iowarrior1\t0000AAAA\n2\t/dev/usb/iowarrior5\tA1B2C3\n", run.out);
  // The number found in sysfs has to work for picking as well as for listing, again without regard
  // to case.
  run = Tkr20({"--dongle", "a1b2c3", "scan"});
  EXPECT_EQ(0, run.code) << run.err;
  EXPECT_THAT(run.out, HasSubstr("0x40\t13\tTKR20"));
}

TEST_F(Tkr20LinuxTest, RepliesAnEarlierProgramLeftInTheDongleAnswerNothing) {
  // Its last probes found a device; their replies come after our open.
  sim::FakeNode* node = Plug();
  // As many replies as the driver allows writes in flight. Taken for answers to this run's own
  // probes, they would put devices on the list that are not there.
  for (int i = 0; i < sim::kDriverWritesInFlight; ++i) node->HoldInDongle({0x03, 0x02});
  const Tkr20Run run = Tkr20({"scan"});
  EXPECT_EQ(0, run.code) << run.err;
  EXPECT_EQ("address\ttype\tdevice\n0x40\t13\tTKR20\n", run.out);
  // Zero shows that the old replies were taken out of the dongle, not left for the next program.
  EXPECT_EQ(0u, node->HeldReplies());
}

TEST_F(Tkr20LinuxTest, DongleFaultsEndWithTheirExitCodeAndAdvice) {
  // Each case stops the path to the dongle one stage later: USB, the driver, the node, the rights,
  // another user of the node, the selection, the reply. For "node not made yet" only sysfs gets
  // the dongle, so it names a node that the kernel does not have.
  const struct {
    const char* name;
    // Called after the bus, the kernel and sysfs are new; the lambdas reach them through the
    // fixture, so they act on the current case's objects.
    std::function<void()> arrange;
    std::vector<std::string> arguments;
    int code;
    const char* says;
  } cases[] = {
      {"nothing on USB", [] {}, {"scan"}, 3, "there is no dongle"},
      {"no driver", [&] { Plug({.nodes = Nodes::kNone}); }, {"read"}, 3, "sudo modprobe iowarrior"},
      {"driver refused the I2C interface", [&] { Plug({.nodes = Nodes::kInterface0Only}); }, {"read"}, 3,
       "'sudo dmesg | grep -i iowarrior' says why"},
      {"node not made yet", [&] { sysfs_->Add({}); }, {"scan"}, 3,
       "/dev/usb/iowarrior1 is not there: the dongle went away, or udev has not made the node yet"},
      // The remedies in order: the rule and a replug, then the group for SSH and services.
      {"no permission", [&] { Plug({}, EACCES); }, {"read"}, 4,
       "1. install the tkr20 package, whose udev rule /lib/udev/rules.d/60-tkr20.rules opens the dongle to you "
       "(without the package copy packaging/linux/60-tkr20.rules there and run 'sudo udevadm control "
       "--reload-rules'), then unplug the dongle and plug it in again; 2. logged in over SSH or running as a "
       "service, the rule's uaccess does not cover you: join the group plugdev that the rule names"},
      {"busy",
       [&] {
         Plug();
         // Opens the node as another program would and keeps it open, so the open that tkr20 tries
         // next finds it taken.
         kernel_->Calls(sysfs_->Root()).open("/dev/usb/iowarrior1", O_RDWR);
       },
       {"scan"}, 3, "another program is using the dongle"},
      {"no such dongle", [&] { Plug(); }, {"--dongle", "2", "read"}, 3, "there is no dongle 2 (1 attached)"},
      {"bad selector", [&] { Plug(); }, {"--dongle", "-", "read"}, 2, "neither a dongle number"},
      {"silent dongle", [&] { Plug({}, 0, false); }, {"--timeout", "250", "read"}, 6,
       "scanning the I2C bus failed: the dongle did not answer within 250 ms (waiting for the reply of probe on "
       "/dev/usb/iowarrior1)"},
      {"silent during scan", [&] { Plug({}, 0, false); }, {"scan"}, 6, "within 1000 ms"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Simulate("switch 0x40");
    // Simulate renews the kernel but not sysfs; without this line the dongles of earlier cases
    // would add up.
    sysfs_ = std::make_unique<sim::FakeSysfs>();
    c.arrange();
    const Tkr20Run run = Tkr20(c.arguments);
    EXPECT_EQ(c.code, run.code);
    EXPECT_THAT(run.err, HasSubstr(c.says));
    // Advice stays on one line even where it has two numbered steps, so scripts and logs get one
    // message per failure.
    EXPECT_EQ(1, std::count(run.err.begin(), run.err.end(), '\n')) << "one line: " << run.err;
  }
}

TEST_F(Tkr20LinuxTest, UnplugDuringTheWriteSaysSo) {
  const std::string file = WriteTkr("new.tkr", ToKeySideOrder(sim::DefaultMemory()));
  Plug();
  // A first run measures how many writes the command makes. Without verification nothing follows
  // the block write, so the last of them is the one to hit.
  ASSERT_EQ(0, Tkr20({"write", "--no-verify", file}).code);
  const int writes = kernel_->Node("iowarrior1")->Writes();  // the block write is the last

  // A new bus and kernel set the node's write count back to zero, and the second run makes the
  // same writes up to the chosen one.
  Simulate("switch 0x40");
  sysfs_ = std::make_unique<sim::FakeSysfs>();
  // The dongle goes at the write with the measured number, which is the request that carries the
  // configuration.
  Plug()->UnplugAtWrite(writes);
  const Tkr20Run run = Tkr20({"write", "--no-verify", file});
  EXPECT_EQ(6, run.code);
  EXPECT_EQ("tkr20: writing the configuration to the switch at 0x40 failed: the dongle was unplugged (writing the "
            "request of write on /dev/usb/iowarrior1); plug it in again and retry\n",
            run.err);
}

// The recording of an unplug carries the kit's reason, so that a replay says
// what the run said. scripts/make_recordings.sh takes this recording as the
// golden one (TKR_RECORDINGS_OUT).
TEST_F(Tkr20LinuxTest, RecordsAnUnplugDuringARead) {
  Plug();
  ASSERT_EQ(0, Tkr20({"read"}).code);
  // Works as in the test before: the count from a complete run gives the number of the last
  // request, here the read of the block.
  const int writes = kernel_->Node("iowarrior1")->Writes();  // the block's read request is the last

  Simulate("switch 0x40");
  sysfs_ = std::make_unique<sim::FakeSysfs>();
  Plug()->UnplugAtWrite(writes);
  const std::string recording = Path("unplugged-during-read.jsonl");
  const Tkr20Run run = Tkr20({"--record", recording, "read"});
  // An unplug has the same exit code during a read as during a write.
  EXPECT_EQ(6, run.code);
  EXPECT_THAT(run.err, HasSubstr("failed: the dongle was unplugged"));
  std::ifstream in(recording);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The recording names the kit and the serial number besides the reason, so it tells which set-up
  // it came from.
  EXPECT_THAT(text, HasSubstr("\"kit\":\"linux\""));
  EXPECT_THAT(text, HasSubstr("\"serial\":\"0000A1B2\""));
  EXPECT_THAT(text, HasSubstr("\"fault\":\"unplugged\""));

  // The replay takes its answers from the file, so the same code and message here show that the
  // reason was recorded and not just printed.
  const Tkr20Run replayed = Tkr20({"--kit", "replay:" + recording, "read"});
  EXPECT_EQ(6, replayed.code);
  EXPECT_THAT(replayed.err, HasSubstr("failed: the dongle was unplugged"));
  // Without the variable nothing is copied and the recording goes with the test's folder. With it,
  // an existing copy is replaced, so the script can run again.
  if (const char* out = std::getenv("TKR_RECORDINGS_OUT")) {
    std::filesystem::copy_file(recording, std::filesystem::path(out) / "unplugged-during-read.jsonl",
                               std::filesystem::copy_options::overwrite_existing);
  }
}

TEST_F(Tkr20LinuxTest, StationProvisionsSwitchAfterSwitchThroughTheDriverNode) {
  const std::string zero(66, '0');
  // The first switch leaves at the first probe after block read 2 and the second comes at the
  // third. The second stays plugged in, as the count of 2 ends the loop with its verification.
  Simulate("at probe 1 plug 0x40 memory " + zero + "; after block-read 2 probes 1 unplug 0x40; " +
           "after block-read 2 probes 3 plug 0x40 memory " + zero);
  Plug({.serial = "0000BEEF"});
  // The stream is a temporary, so the file is written and closed at the end of the statement,
  // before the run reads it.
  std::ofstream(Path("plan.csv")) << "location,rockers,1A\nOne,1,\nTwo,2,mode=deadman\n";
  const Tkr20Run run = Tkr20({"provision", Path("plan.csv"), "--loop", "--count", "2", "--json"});
  EXPECT_EQ(0, run.code) << run.err;
  std::ifstream journal(Path("plan.journal.csv"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(journal, line);) lines.push_back(line);
  // The header and one line per switch; it stops the test on any other number, because the lines
  // are then taken by index.
  ASSERT_EQ(3u, lines.size());
  // The columns checked are location, dongle serial number, switch address and result. The serial
  // number comes from the dongle plugged above.
  EXPECT_THAT(lines[1], HasSubstr(",One,0000BEEF,0x40,verified,"));
  EXPECT_THAT(lines[2], HasSubstr(",Two,0000BEEF,0x40,verified,"));
  // The unplug of the first switch is noticed through the driver node too, not just with the
  // simulator's own kit.
  EXPECT_THAT(run.out, HasSubstr("\"event\":\"removed\""));
}

// Ctrl-C while the kit waits for the write's reply ends that wait in the
// kernel; the switch is still written, verified and journalled before the
// station stops.
TEST_F(Tkr20LinuxTest, CtrlCDuringAWriteFinishesTheSwitchFirst) {
  // The switch never leaves and the loop has no count, so the stop is what ends the run.
  Simulate("switch 0x40 memory " + std::string(66, '0'));
  Plug({.serial = "0000BEEF"});
  std::ofstream(Path("plan.csv")) << "location,rockers,1A\nOne,2,mode=deadman\n";
  // Two things together make a Ctrl-C: the raised signal sets the stop, and the one interrupted
  // poll ends the wait for the write's reply, as the kernel would.
  sim_->OnRequest([this](sim::Operation operation, int) {
    if (operation != sim::Operation::kBlockWrite) return;
    std::raise(SIGINT);
    interruptedPolls_ = 1;
  });
  const Tkr20Run run = Tkr20({"provision", Path("plan.csv"), "--loop", "--json"});
  EXPECT_EQ(0, run.code) << run.err;
  // Still 1 would mean that no poll followed the signal, and the test would not have covered an
  // interrupted wait.
  EXPECT_EQ(0, interruptedPolls_) << "the signal came during a wait";
  EXPECT_EQ(2, sim_->Counts().Of(sim::Operation::kBlockRead)) << "the write was verified";
  std::ifstream journal(Path("plan.journal.csv"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(journal, line);) lines.push_back(line);
  // The header and one finished switch.
  ASSERT_EQ(2u, lines.size());
  EXPECT_THAT(lines[1], HasSubstr(",One,0000BEEF,0x40,verified,"));
  EXPECT_THAT(run.out, HasSubstr("\"event\":\"stopped\""));
  EXPECT_THAT(run.out, Not(HasSubstr("\"event\":\"removed\""))) << "no wait for the unplug";
}

TEST_F(Tkr20LinuxTest, TraceTellsHowTheDongleWasFound) {
  // The node number 3 in the lines below is firstNode 2 plus one, for interface 1.
  Plug({.serial = "0000C0DE", .firstNode = 2});
  const Tkr20Run run = Tkr20({"scan", "--trace"});
  EXPECT_EQ(0, run.code);
  // Traces go to standard error, which keeps the scan's own output on standard output readable by
  // scripts.
  EXPECT_THAT(run.err, HasSubstr("trace sysfs: iowarrior3 is interface 01 of 07c0:1503 at USB 1-1, serial 0000C0DE\n"));
  EXPECT_THAT(run.err, HasSubstr("trace open /dev/usb/iowarrior3: ok\n"));
  EXPECT_THAT(run.err, HasSubstr("trace IOW_GETINFO: product 0x1503, interface 1, report size 64, serial 0000C0DE\n"));
  EXPECT_THAT(run.err, HasSubstr("trace write 64/64: 01 01\n"));
}

// tkr20 doctor through the fake driver, sysfs and host: which check fails,
// with which exit code and what to do.
struct DoctorCase {
  const char* name;
  // Runs before the dongle is plugged in, on a new sysfs and host, and sets what the case is
  // about: the driver's state, the installed rule, the user, the groups.
  std::function<void(sim::FakeSysfs&, sim::FakeHost&)> arrange;
  // When false there is nothing on USB, and the dongle below is not used.
  bool plugged;
  int code;
  std::vector<std::string> lines;  // expected in the output, in order
  std::vector<std::string> absent = {};  // advice that would be wrong here
  // The default has both nodes, starting at iowarrior0; cases about missing or renumbered nodes
  // change it.
  sim::FakeUsbDongle dongle = {};
};

TEST_F(Tkr20LinuxTest, DoctorNamesTheFirstFailingCheck) {
  // The interface 1 node of a dongle plugged in with its default numbers.
  const std::string node = "/dev/usb/iowarrior1";
  // Gives an arrange function for a user without a local seat. The inner lambda copies the groups,
  // since it is called long after this one has returned.
  const auto remoteUserWithout = [](std::vector<std::string> groups) {
    return [groups](sim::FakeSysfs&, sim::FakeHost& host) {
      host.InstallRule();
      host.SetUser({"elektriker", groups, false});
    };
  };
  // Where a text contains the rule's path, it is split around the folder, as in "the group plugdev
  // that /" and "/60-tkr20.rules names": that folder is not fixed, and the search in order still
  // ties the two pieces together.
  const std::vector<DoctorCase> cases = {
      {"all well", [](sim::FakeSysfs&, sim::FakeHost& host) { host.InstallRule(); }, true, 0,
       {"ok\tdriver iowarrior: loaded as a module\n", "ok\tIO-Warrior56 on USB 1-1: serial 0000A1B2, revision 1030\n",
        "ok\tnode /dev/usb/iowarrior1 is there\n", "ok\tthis user may open /dev/usb/iowarrior1\n",
        "ok\tIOW_GETINFO: product 0x1503, interface 1, report size 64, serial 0000A1B2, revision 0x1020\n",
        "ok\tdongle: product ID 0x1503 (IO-Warrior56)\n", "ok\tI2C mode switched on\n",
        "ok\tbus scan: 2 device(s) answer\n\t0x40\t13\tTKR20\n\t0x60\t7\tother device\n",
        "ok\tconfiguration of the TKR20 at 0x40:\n\t2 rockers\n", "ok\ttime of "}},
      {"driver built in",
       [](sim::FakeSysfs& sysfs, sim::FakeHost& host) {
         // A built-in driver is as good as a loaded module, so the check passes with another text.
         sysfs.SetDriver(sim::FakeDriver::kBuiltIn);
         host.InstallRule();
       },
       true, 0, {"ok\tdriver iowarrior: built into the kernel\n"}},
      {"no driver", [](sim::FakeSysfs& sysfs, sim::FakeHost&) { sysfs.SetDriver(sim::FakeDriver::kMissing); }, true, 3,
       {"failure\tdriver iowarrior is not loaded; run sudo modprobe iowarrior",
        "failure\tthe dongle on USB 1-1 has no node in /dev/usb/", "warning\tremaining checks skipped"}},
      {"no dongle", [](sim::FakeSysfs&, sim::FakeHost&) {}, false, 3,
       {"ok\tdriver iowarrior: loaded as a module\n", "failure\tno IO-Warrior56 (USB 07c0:1503) on USB; plug the dongle in\n"}},
      {"no rule", [](sim::FakeSysfs&, sim::FakeHost&) {}, true, 4,
       {"failure\tthis user may not open /dev/usb/iowarrior1: the udev rule 60-tkr20.rules is not installed"}},
      {"outside the group, remote", remoteUserWithout({"elektriker"}), true, 4,
       {"failure\tthis user may not open /dev/usb/iowarrior1: user elektriker is not in group plugdev (sudo usermod "
        "-aG plugdev elektriker, then log in again); this session has no local seat, so the rule's uaccess does not "
        "apply; then unplug the dongle and plug it in again\n"}},
      {"outside the group, at the desk",
       [](sim::FakeSysfs&, sim::FakeHost& host) {
         host.InstallRule();
         // The third value is the local seat, here true: the rule's uaccess then opens the node to
         // a user who is not in the group.
         host.SetUser({"elektriker", {"elektriker"}, true});
       },
       true, 0, {"ok\tthis user may open /dev/usb/iowarrior1\n"}},
      {"rule installed after the node was made",
       [&node](sim::FakeSysfs&, sim::FakeHost& host) {
         // The order is the case: the node is made first, so it keeps group root and mode 0600
         // although the rule is there by the time the doctor looks.
         host.MakeNodeWithoutRule(node);
         host.InstallRule();
       },
       true, 4, {"the node has group root and mode 0600, not what "}},
      {"no dongle and the driver not loaded yet",
       [](sim::FakeSysfs& sysfs, sim::FakeHost&) { sysfs.SetDriver(sim::FakeDriver::kMissing); }, false, 3,
       {"warning\tdriver iowarrior is not loaded yet; Debian loads it when a dongle is plugged in, so plug the dongle "
        "in first\n",
        "failure\tno IO-Warrior56 (USB 07c0:1503) on USB; plug the dongle in\n"},
       {"modprobe", "failure\tdriver"}},
      {"a node only for interface 0", [](sim::FakeSysfs&, sim::FakeHost& host) { host.InstallRule(); }, true, 3,
       {"ok\tdriver iowarrior: loaded as a module\n",
        "failure\tthe dongle on USB 1-1 has a node only for interface 0 (/dev/usb/iowarrior0): the driver refused the "
        "I2C interface; sudo dmesg | grep -i iowarrior says why; then unplug the dongle and plug it in again\n"},
       {"modprobe"}, {.nodes = Nodes::kInterface0Only}},
      {"the driver loaded but no node", [](sim::FakeSysfs&, sim::FakeHost& host) { host.InstallRule(); }, true, 3,
       {"failure\tthe dongle on USB 1-1 has no node in /dev/usb/ although the driver is loaded; sudo dmesg | grep -i "
        "iowarrior says why; then unplug the dongle and plug it in again\n"},
       {"modprobe"}, {.nodes = Nodes::kNone}},
      {"sysfs lists a node that /dev/usb lacks", [](sim::FakeSysfs&, sim::FakeHost& host) { host.InstallRule(); }, true,
       3,
       {"failure\tsysfs lists /dev/usb/iowarrior5, but /dev/usb/ has no such node: the dongle went away, or udev has "
        "not made the node yet; plug the dongle in and run the command again\n"},
       {"modprobe"}, {.firstNode = 4}},
      {"outside the group, at the desk, without the seat's access",
       [&node](sim::FakeSysfs&, sim::FakeHost& host) {
         host.InstallRule();
         host.SetUser({"elektriker", {"elektriker"}, true});
         // Group and mode are as the rule sets them, but the seat's access is missing, so the
         // advice must neither blame the mode nor say that there is no local seat.
         host.MakeNodeWithoutSeatAccess(node);
       },
       true, 4,
       {"failure\tthis user may not open /dev/usb/iowarrior1: user elektriker is not in group plugdev (sudo usermod "
        "-aG plugdev elektriker, then log in again); the node has group plugdev and mode 0660 as the rule sets, but "
        "this session did not get the seat's access (uaccess): it is not the active session at this desk, or the "
        "dongle was plugged in before the rule was installed; then unplug the dongle and plug it in again\n"},
       {"not what", "no local seat"}},
      {"a rule with neither a group nor uaccess",
       [](sim::FakeSysfs&, sim::FakeHost& host) {
         // This rule sets a mode but names no group and no uaccess, so joining a group could not
         // help and the advice has to turn to the rule itself.
         host.InstallRule("SUBSYSTEM==\"usbmisc\", KERNEL==\"iowarrior[0-9]*\", MODE=\"0660\"\n");
       },
       true, 4,
       {"failure\tthis user may not open /dev/usb/iowarrior1: /",
        "/60-tkr20.rules gives access neither to a group (GROUP=) nor to the local seat (TAG+=\"uaccess\"); install "
        "the package's rule 60-tkr20.rules again; then unplug"},
       {": ;"}},
      {"run as root",
       [](sim::FakeSysfs&, sim::FakeHost& host) {
         host.InstallRule();
         // Root opens the node whatever its mode, so a plain "ok" would tell nothing about the
         // user who works with it later; the case expects a warning and code 0.
         host.SetUser({"root", {"root"}, false, true});
       },
       true, 0,
       {"warning\troot may open /dev/usb/iowarrior1, which says nothing about other users; run tkr20 doctor as the "
        "user who will work with the dongle\n"},
       {"this user may open"}},
      {"the rule's group missing, remote",
       [](sim::FakeSysfs&, sim::FakeHost& host) {
         host.InstallRule();
         // The rule names plugdev but the system has no such group. Adding the user to it would
         // fail, hence "usermod" among the texts that must be absent.
         host.SetSystemGroups({"root", "elektriker"});
         host.SetUser({"elektriker", {"elektriker"}, false});
       },
       true, 4,
       {"failure\tthis user may not open /dev/usb/iowarrior1: the group plugdev that /",
        "/60-tkr20.rules names does not exist on this system (sudo groupadd --system plugdev, then sudo udevadm "
        "control --reload-rules); this session has no local seat, so the rule's uaccess does not apply; then"},
       {"usermod"}},
      {"the rule's group missing, at the desk",
       [](sim::FakeSysfs&, sim::FakeHost& host) {
         host.InstallRule();
         host.SetSystemGroups({"root", "elektriker"});
         // With a local seat the missing group does not keep this user out, so the same finding is
         // a warning and the exit code stays 0.
         host.SetUser({"elektriker", {"elektriker"}, true});
       },
       true, 0,
       {"ok\tthis user may open /dev/usb/iowarrior1\n", "warning\tthe group plugdev that /",
        "/60-tkr20.rules names does not exist on this system (sudo groupadd --system plugdev, then sudo udevadm "
        "control --reload-rules)\n"}},
  };
  for (const DoctorCase& doctor : cases) {
    SCOPED_TRACE(doctor.name);
    Simulate("switch 0x40; switch 0x60 type 7");
    sysfs_ = std::make_unique<sim::FakeSysfs>();
    sim::FakeHost host;
    // Before the node is made below, so that a rule installed here already applies to it.
    doctor.arrange(*sysfs_, host);
    const std::optional<NodeFacts> made = host.Host().statNode(node);
    // A node that the case made itself is kept, since making it again would give it the rule's
    // group and mode. Where the dongle has another number, as with firstNode 4, the host has
    // iowarrior1 but not the iowarrior5 that sysfs lists.
    if (!made) host.MakeNode(node);
    // The fake host works out from rule, groups and seat whether the open fails, and the kernel's
    // node gets that result, so the open and the doctor's explanation rest on the same facts.
    if (doctor.plugged) Plug(doctor.dongle, host.OpenError(node));
    // The doctor asks about nodes, rules and users through this, so the result does not depend on
    // the machine that runs the test.
    const ScopedLinuxHost scoped(host.Host());
    const Tkr20Run run = Tkr20({"--lang", "en", "doctor"});
    EXPECT_EQ(doctor.code, run.code) << run.out << run.err;
    std::size_t from = 0;
    for (const std::string& line : doctor.lines) {
      const std::size_t at = run.out.find(line, from);
      EXPECT_NE(std::string::npos, at) << "missing or out of order: " << line << "\nin:\n" << run.out;
      // The next search starts behind this match, which is what checks the order. A missing line
      // leaves the position where it was, so the lines after it are still looked for.
      if (at != std::string::npos) from = at + line.size();
    }
    for (const std::string& wrong : doctor.absent) EXPECT_THAT(run.out, Not(HasSubstr(wrong)));
    EXPECT_EQ(0, sim_->Counts().Of(sim::Operation::kBlockWrite)) << "the doctor never writes a block";
  }
}

TEST_F(Tkr20LinuxTest, DoctorJsonCarriesTheSchemaAndEachChecksFacts) {
  sim::FakeHost host;
  host.InstallRule();
  // After the rule, so that the node gets its group and mode from it.
  host.MakeNode("/dev/usb/iowarrior1");
  Plug();
  const ScopedLinuxHost scoped(host.Host());
  const Tkr20Run run = Tkr20({"doctor", "--json"});
  ASSERT_EQ(0, run.code) << run.err;
  // The output starts with the opening brace, so no text stands before the document that a parser
  // would stumble over.
  EXPECT_EQ(0u, run.out.find("{\n  \"checks\": [\n"));
  EXPECT_THAT(run.out, HasSubstr("\"schema\": 1"));
  EXPECT_THAT(run.out, HasSubstr("\"exitCode\": 0"));
  // With a healthy set-up no check is skipped, so all ten names have to appear.
  for (const char* check : {"driver", "usb", "node", "access", "getinfo", "dongle", "i2c", "scan", "block", "timing"}) {
    EXPECT_THAT(run.out, HasSubstr("\"check\": \"" + std::string(check) + "\"")) << check;
  }
  EXPECT_THAT(run.out, HasSubstr("\"block\": \"000000347E"));
  // The facts come as fields, and the sentences of the text output are left out, so a reader of
  // the JSON gets the same content under any --lang.
  EXPECT_THAT(run.out, Not(HasSubstr("may open"))) << "no text that depends on the language";
}

}  // namespace
}  // namespace tkr::test
