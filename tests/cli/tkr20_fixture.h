// tkr20 run in process against a simulator the test sets up and looks into.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/tkr20_app.h"
#include "config/tkr_format.h"
#include "sim/setup_text.h"
#include "sim/simulator.h"

namespace tkr::test {

// Gives tests a way to run the command line program inside the test process, with string streams
// for its input and output and a simulator in place of the dongle. SetUp makes an empty folder and
// a bus with one switch at 0x40; a test may replace the bus, the kit table, the open failure or
// the environment, and must do so before Run, which reads them during the call. Afterwards the
// test inspects the returned code and texts, the files in the folder and the simulator's memory
// and counters.
struct Tkr20Run {
  int code = -1;
  std::string out;
  std::string err;
};

class Tkr20Test : public ::testing::Test {
 protected:
  void SetUp() override {
    // A name of this run's own, so two runs at once never share a folder.
    dir_ = std::filesystem::temp_directory_path() /
           ("tkr20_test_" + std::to_string(std::random_device{}()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    Bus("switch 0x40 memory " + DefaultMemoryHex());
  }
  void TearDown() override {
    sim_.reset();
    std::filesystem::remove_all(dir_);
  }

  // The simulated bus from set-up text (only what it lists).
  void Bus(const std::string& setupText) {
    sim::Setup setup;
    std::string error;
    // ASSERT_TRUE returns from Bus alone: on a bad text the previous simulator stays in place and
    // the caller runs on with the failure recorded.
    ASSERT_TRUE(sim::ApplySetupText(setupText, setup, error)) << error;
    // The old simulator is destroyed before the new one is built, so pointers taken from it end
    // here.
    sim_.reset();
    sim_ = std::make_unique<sim::Simulator>(std::move(setup));
  }

  static std::string DefaultMemoryHex() {
    std::string hex;
    for (std::uint8_t byte : sim::DefaultMemory()) {
      static const char* const kDigits = "0123456789ABCDEF";
      // High nibble first: 0x3C becomes "3" and then "C".
      hex += kDigits[byte >> 4];
      hex += kDigits[byte & 15];
    }
    return hex;
  }
  static ConfigBlock DefaultBlock() { return ToKeySideOrder(sim::DefaultMemory()); }

  // tkr20 with these arguments; --kit sim drives the test's simulator through
  // the kit `kit_` (the simulator's own unless a test sets one).
  Tkr20Run Run(const std::vector<std::string>& arguments, const std::string& input = "",
               bool errIsTerminal = false) {
    std::istringstream in(input);
    return RunWithInput(arguments, in, errIsTerminal);
  }
  // The same with standard input from any stream (one that fails, one without end).
  Tkr20Run RunWithInput(const std::vector<std::string>& arguments, std::istream& in, bool errIsTerminal = false) {
    std::ostringstream out;
    std::ostringstream err;
    cli::Context context{out, err, in, errIsTerminal};
    context.pause = [this](std::chrono::milliseconds) {
      ++pauses_;
      if (onPause_) onPause_(pauses_);
    };
    context.environment = [this](const char* name) -> std::optional<std::string> {
      const auto found = environment_.find(name);
      return found == environment_.end() ? std::nullopt : std::optional<std::string>(found->second);
    };
    context.chooseKit = [this](const cli::KitOptions& options) -> cli::Result<cli::KitBackend> {
      if (options.name != "sim") return cli::ChooseKit(options);
      cli::KitBackend backend;
      backend.functions = kit_ ? *kit_ : sim_ ? sim_->Kit() : KitFunctions{};
      backend.openFailure = openFailure_;
      return backend;
    };
    Tkr20Run run;
    run.code = cli::RunTkr20(arguments, context);
    run.out = out.str();
    run.err = err.str();
    return run;
  }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  std::string WriteTkr(const std::string& name, const ConfigBlock& block) {
    const std::vector<std::uint8_t> bytes = FormatTkrFile(block);
    WriteBytes(name, std::string(bytes.begin(), bytes.end()));
    return Path(name);
  }
  std::string WriteBytes(const std::string& name, const std::string& bytes) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a caller can open it.
    std::ofstream(Path(name), std::ios::binary) << bytes;
    return Path(name);
  }
  std::string ReadBytes(const std::string& path) const {
    // A file that cannot be opened reads as an empty string, not as a failure.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
  ConfigBlock BlockOfFile(const std::string& path) const {
    const std::string bytes = ReadBytes(path);
    return ParseTkrFile(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), ConfigBlock{}).block;
  }
  // The simulator must have a switch at this address, because the result of Memory is dereferenced
  // unchecked.
  ConfigBlock SwitchBlock(std::uint8_t address = 0x40) const { return ToKeySideOrder(*sim_->Memory(address)); }

  std::unique_ptr<sim::Simulator> sim_;
  std::optional<KitFunctions> kit_;
  std::function<cli::Failure()> openFailure_ = [] {
    return cli::Failure{cli::ExitCode::kNoDongle, "no dongle in the simulator"};
  };
  std::map<std::string, std::string> environment_;
  // The station's waits between probes do not sleep here; a test may act on the n-th.
  int pauses_ = 0;
  std::function<void(int pause)> onPause_;
  std::filesystem::path dir_;
};

// Where the expected outputs live (tests/cli/golden).
inline std::string Golden(const std::string& name) {
  std::ifstream file(std::string(TKR_CLI_GOLDEN_DIR) + "/" + name, std::ios::binary);
  // A function that returns a value cannot use ASSERT, so a missing file records a failure and an
  // empty string is returned.
  EXPECT_TRUE(file.good()) << "golden file " << name << " missing";
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace tkr::test
