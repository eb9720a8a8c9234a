// The simulated dongle itself: its set-up text, memory file, log and the
// states in which it gives no reply.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "device/i2c_transport.h"
#include "device/wall_switch.h"
#include "tests/device/sim_fixture.h"

namespace tkr::test {
namespace {

// Gives each test a folder path of its own. The path is only computed; a test that writes files
// creates the folder first, and TearDown removes it whether or not it exists.
class SimulatorTest : public SimFixture {
 protected:
  void TearDown() override {
    sim_.reset();  // closes the log file, which Windows would not let us remove
    // With an error code remove_all reports failure instead of throwing, so a folder that cannot
    // be removed does not fail the test.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() /
      ("tkr-sim-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
};

void SetEnvironment(const char* name, const char* value) {
#ifdef _WIN32
  _putenv_s(name, value);
#else
  // An empty value removes the variable, which is also what _putenv_s does with one, so both
  // platforms behave alike.
  if (*value == '\0') {
    unsetenv(name);
  } else {
    setenv(name, value, 1);
  }
#endif
}

TEST_F(SimulatorTest, SetupTextRefusesWhatItCannotUse) {
  // Among the rules broken here: addresses are even and not zero, an address is listed once, a
  // type stays below 300, occurrences count from 1, and "after" needs its probes count while
  // "unplug" takes no type.
  const char* texts[] = {"switch 0x41", "switch 0", "switch 0x40 type 300", "switch 0x40 memory 00",
                         "switch 0x40 colour red", "switch 0x40; switch 0x40", "fault probe 0 status 2",
                         "fault nothing 1 short-read", "fault probe 1 status", "product 0x10000",
                         "dongle maybe", "bogus", "at probe 0 plug 0x40", "at probe 1 plug 0x41",
                         "at probe 1 unplug 0x40 type 3", "after probe 1 plug 0x40", "after probe 1 probes 0 plug 0x40",
                         "at probe 1 remove 0x40"};
  for (const char* text : texts) {
    sim::Setup setup;
    std::string error;
    EXPECT_FALSE(sim::ApplySetupText(text, setup, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

TEST_F(SimulatorTest, SetupTextDescribesTheBus) {
  sim::Setup setup;
  std::string error;
  // Entries end at a newline or a semicolon, and numbers may be decimal or hex. The 64 zeros are
  // 32 bytes, so FF is the 33rd and last byte, at index 32. The log path keeps its blank.
  ASSERT_TRUE(sim::ApplySetupText("# two switches\nproduct 0x1501\nswitch 4 type 7 memory " + std::string(64, '0') +
                                      "FF; switch 0x10\nfault block-read 2 status 0x40\nlog /tmp/a b.log",
                                  setup, error))
      << error;
  EXPECT_EQ(0x1501u, setup.productId);
  ASSERT_EQ(2u, setup.switches.size());
  EXPECT_EQ(4, setup.switches[0].address);
  EXPECT_EQ(7, setup.switches[0].type);
  EXPECT_EQ(0xFF, setup.switches[0].memory[32]);
  // A switch listed without memory gets the default contents.
  EXPECT_EQ(sim::DefaultMemory(), setup.switches[1].memory);
  ASSERT_EQ(1u, setup.faults.size());
  EXPECT_EQ(sim::Operation::kBlockRead, setup.faults[0].operation);
  EXPECT_EQ(2, setup.faults[0].occurrence);
  EXPECT_EQ(0x40, setup.faults[0].status);
  EXPECT_EQ("/tmp/a b.log", setup.logFile);
}

TEST_F(SimulatorTest, EnvironmentChoosesTheSetup) {
  // Text in the variable starts from an empty bus and is not merged with the default set-up:
  // "dongle absent" lists no switch and so leaves none.
  const struct {
    const char* setupText;
    std::size_t switches;
    bool attached;
  } cases[] = {{"", 1, true}, {"dongle absent", 0, false}, {"switch 2; switch 4", 2, true}};
  for (const auto& c : cases) {
    SetEnvironment("TKR_SIM_SETUP", c.setupText);
    sim::Setup setup;
    std::string error;
    EXPECT_TRUE(sim::SetupFromEnvironment(setup, error)) << error;
    EXPECT_EQ(c.switches, setup.switches.size()) << "'" << c.setupText << "'";
    EXPECT_EQ(c.attached, setup.dongleAttached) << "'" << c.setupText << "'";
  }
  // The environment belongs to the process, so a value left behind would reach tests that run
  // later in it.
  SetEnvironment("TKR_SIM_SETUP", "");
}

TEST_F(SimulatorTest, AbsentDongleDoesNotOpen) {
  Start("dongle absent; switch 0x40");
  // Start does not check the handle it gets, which is what lets this test look at a null one.
  EXPECT_EQ(nullptr, handle_);
}

TEST_F(SimulatorTest, DefaultSetupHoldsATkr20At0x40) {
  Start(sim::DefaultSetup());
  // The mode has to come first: without it the switch gives no reply and the scan would find
  // nothing.
  EnableI2cMode(kit(), handle_);
  EXPECT_EQ(0x40, FindSwitch(kit(), handle_));
  EXPECT_EQ(13, ReadSwitchType(kit(), handle_, 0x40));
}

TEST_F(SimulatorTest, SwitchKeepsItsMemoryInTheMemoryFile) {
  std::filesystem::create_directories(folder_);
  sim::Setup setup;
  // The set-up itself carries the default contents both times, so only the memory file can bring
  // the written block back.
  setup.switches.push_back({0x40, 13, sim::DefaultMemory()});
  setup.memoryFile = (folder_ / "switch.mem").string();
  ConfigBlock written{};
  // One value throughout: this checks that the bytes persist, not their order, which the transport
  // tests cover.
  written.fill(0x21);

  // Start takes its set-up by value, so the same one can be used again for the second run.
  Start(setup);
  EnableI2cMode(kit(), handle_);
  ASSERT_EQ(kOk, WriteConfigBlock(kit(), handle_, 0x40, written));

  // Start destroys the old simulator before it builds the new one, so the two never hold the
  // memory file at the same time.
  Start(setup);
  EnableI2cMode(kit(), handle_);
  ConfigBlock read{};
  ASSERT_EQ(kOk, ReadOutConfig(kit(), handle_, 0x40, read));
  EXPECT_EQ(written, read);
}

// A long run must not grow: the log stays in memory only while a test asks.
TEST(SimulatorLog, IsKeptInMemoryOnlyWhenAsked) {
  sim::Simulator simulator{sim::DefaultSetup()};
  const KitFunctions kit = simulator.Kit();
  // The steps share one simulator and must run in this order. The second leaves two entries, the
  // open and the close; the third expects none, so switching the log off must also drop what was
  // kept.
  const struct Step { const char* name; std::function<void()> change; std::size_t entries; } steps[] = {
      {"by default", [] {}, 0},
      {"kept", [&] { simulator.KeepLog(true); }, 2},
      {"no longer kept", [&] { simulator.KeepLog(false); }, 0},
  };
  for (const Step& step : steps) {
    step.change();
    kit.close(kit.open());
    EXPECT_EQ(step.entries, simulator.Log().size()) << step.name;
    EXPECT_EQ(step.entries == 0, simulator.LogText().empty()) << step.name;
  }
  // One open in each of the three steps, logged or not.
  EXPECT_EQ(3, simulator.Counts().opens) << "counted all the same";
}

TEST_F(SimulatorTest, LogShowsEveryReportInHex) {
  std::filesystem::create_directories(folder_);
  sim::Setup setup;
  setup.switches.push_back({0x40, 13, {}});
  setup.logFile = (folder_ / "kit.log").string();
  Start(setup);
  EnableI2cMode(kit(), handle_);
  SelectRegister(kit(), handle_, 0x40, 0xF0);
  kit().close(handle_);

  // Reports are 64 bytes long, but the log leaves out the zeros at the end: the mode report shows
  // as 01 01. The product id is asked before the select because the report size depends on it.
  const std::string expected =
      "product-id h1 -> 0x1503\n"
      "write h1 pipe 1 len 64 -> 64: 02 C2 40 F0\n"
      "read h1 pipe 1 len 64 -> 64: 02 02\n"
      "close h1\n";
  // Start clears the log after opening, so the open is missing here. The file below still has it:
  // clearing touches only the log in memory.
  EXPECT_EQ("write h1 pipe 1 len 64 -> 64: 01 01\n" + expected, simulator().LogText());
  // The simulator is still alive at this point, so its lines must reach the file without waiting
  // for it to be destroyed.
  std::ifstream file(setup.logFile);
  std::stringstream content;
  content << file.rdbuf();
  EXPECT_EQ("open -> h1\nwrite h1 pipe 1 len 64 -> 64: 01 01\n" + expected, content.str());
}

TEST_F(SimulatorTest, SwitchesArePluggedAndPulledOnSchedule) {
  // "at probe 2" acts just before the second probe of the run. "after block-read 1 probes 2"
  // starts counting at the first block read and acts just before the second probe that follows it.
  Start("at probe 2 plug 0x40 type 7; after block-read 1 probes 2 unplug 0x40; at block-write 1 plug 0x42");
  ASSERT_TRUE(EnableI2cMode(kit(), handle_));
  EXPECT_FALSE(ProbeSwitchAddress(kit(), handle_, 0x40)) << "probe 1: not yet";
  EXPECT_TRUE(ProbeSwitchAddress(kit(), handle_, 0x40)) << "probe 2: plugged just before it";
  EXPECT_EQ(7, ReadSwitchType(kit(), handle_, 0x40));
  DeviceBlock block{};
  // This read starts the count for the unplug. The next two probes are the third and fourth of the
  // run, but the first and second after the read.
  ASSERT_EQ(kOk, ReadConfigBlock(kit(), handle_, 0x40, block));
  EXPECT_TRUE(ProbeSwitchAddress(kit(), handle_, 0x40)) << "first probe after the read";
  EXPECT_FALSE(ProbeSwitchAddress(kit(), handle_, 0x40)) << "second probe after the read: pulled";
  EXPECT_EQ(kOk, WriteConfigBlock(kit(), handle_, 0x42, ConfigBlock{})) << "plugged just before that request";
  EXPECT_TRUE(ProbeSwitchAddress(kit(), handle_, 0x42));

  // Plug and Unplug act at once, next to the schedule, so the very next probe sees the change.
  simulator().Unplug(0x42);
  EXPECT_FALSE(ProbeSwitchAddress(kit(), handle_, 0x42));
  simulator().Plug({0x44, 13, {}});
  EXPECT_TRUE(ProbeSwitchAddress(kit(), handle_, 0x44)) << "a test may plug directly too";
}

TEST_F(SimulatorTest, NoReplyOutsideI2cModeOrAfterClose) {
  Start("switch 0x40");
  // The request is still accepted without the mode, but no answer comes back, hence a short read.
  // After the close below even the write fails, hence a short write.
  EXPECT_EQ(kShortRead, SelectRegister(kit(), handle_, 0x40, 0xF0)) << "before the I2C mode";
  EnableI2cMode(kit(), handle_);
  EXPECT_EQ(kOk, SelectRegister(kit(), handle_, 0x40, 0xF0));
  kit().close(handle_);
  EXPECT_EQ(kShortWrite, SelectRegister(kit(), handle_, 0x40, 0xF0)) << "after close";
}

}  // namespace
}  // namespace tkr::test
