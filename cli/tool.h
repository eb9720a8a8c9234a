// What every subcommand reaches: the streams, the environment, the kit
// choice and the common options.
#pragma once

#include <chrono>
#include <fstream>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

#include "cli/config_source.h"
#include "cli/device_session.h"
#include "cli/exit_code.h"
#include "cli/kit_choice.h"
#include "i18n/start_language.h"

// The parser's types by name only: CLI11 is large, and only the sources that
// add options need all of it.
namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace tkr::cli {

struct Context {
  Context(std::ostream& output, std::ostream& messages, std::istream& input, bool messagesToTerminal = false,
          bool outputToTerminal = false)
      : out(output), err(messages), in(input), errIsTerminal(messagesToTerminal), outIsTerminal(outputToTerminal) {}

  std::ostream& out;  // data
  std::ostream& err;  // messages, progress, trace
  std::istream& in;
  bool errIsTerminal = false;   // progress only then
  bool outIsTerminal = false;   // no .tkr file (UTF-16) to it
  std::size_t outColumns = 0;   // the terminal's width where out is one; 0: not known
  std::function<void()> rawOutput = [] {};  // before bytes that must reach standard output unchanged
  // LC_ALL, LC_MESSAGES, LANG
  EnvironmentLookup environment = [](const char*) { return std::optional<std::string>(); };
  std::function<Result<KitBackend>(const KitOptions&)> chooseKit = ChooseKit;
  // Runs instead of the station's wait between probes: a test passes one that
  // does not sleep. Empty: the station waits on its stop request.
  std::function<void(std::chrono::milliseconds)> pause;
};

struct CommonOptions {
  KitOptions kit;
  bool trace = false;
  std::string language;  // "de", "en", or empty for the default
};

class Tool {
 public:
  Tool(Context& context) : context_(context) {}  // NOLINT: one context per run

  Context& context() { return context_; }
  std::ostream& out() { return context_.out; }
  std::ostream& err() { return context_.err; }
  CommonOptions& options() { return options_; }

  UiLanguage Language() const;
  // How a .tkr file read leniently is taken: with a warning line on standard
  // error per such line, or with --strict refused.
  ReadingRules ReadingRulesOf(bool strict);
  std::ostream* Trace() { return options_.trace ? &context_.err : nullptr; }

  // The chosen kit, connected to the switch at `address` or the first one
  // found, as the window connects. The session keeps the kit alive.
  struct Connection {
    std::unique_ptr<KitBackend> backend;
    std::unique_ptr<DeviceSession> session;
  };
  Result<Connection> OpenDongle();
  // The kit of --kit with the common options, not yet opened.
  Result<KitBackend> ChooseKit();
  Result<Connection> Connect(std::optional<std::uint8_t> address,
                             SeveralSwitches several = SeveralSwitches::kWarnTakeLowest);
  // After the command: a failure of the kit that outranks its outcome (a
  // replay that went otherwise than its recording), or nullopt.
  std::optional<Failure> KitVerdict() const;
  // After the command: exit 8 when the recording was cut short and the
  // command wrote no switch (a written switch keeps the code that says so).
  std::optional<Failure> RecordingVerdict(const Outcome& outcome) const;

 private:
  Result<KitBackend> Recorded(Result<KitBackend> kit, const std::string& kitName);

  Context& context_;
  CommonOptions options_;
  // One recording file and one replay per run, however often a command
  // opens the kit.
  std::unique_ptr<RunRecording> recording_;
  std::string recordLoss_;  // why the recording was cut, once it was
  std::optional<KitBackend> replay_;
};

// The default language where --lang is not given: the locale variables on
// Linux, the user's interface language on Windows (default_language_*.cpp).
UiLanguage DefaultLanguage(const EnvironmentLookup& environment);

// A subcommand adds itself to the app and gives back what runs when it was chosen.
using CommandAction = std::function<Outcome()>;
using CommandRegistration = CommandAction (*)(CLI::App& app, Tool& tool);

CommandAction AddScanCommand(CLI::App& app, Tool& tool);
CommandAction AddReadCommand(CLI::App& app, Tool& tool);
CommandAction AddWriteCommand(CLI::App& app, Tool& tool);
CommandAction AddShowCommand(CLI::App& app, Tool& tool);
CommandAction AddDiffCommand(CLI::App& app, Tool& tool);
CommandAction AddSetCommand(CLI::App& app, Tool& tool);
CommandAction AddReportCommand(CLI::App& app, Tool& tool);
CommandAction AddDoctorCommand(CLI::App& app, Tool& tool);
CommandAction AddPlanCommand(CLI::App& app, Tool& tool);
CommandAction AddProvisionCommand(CLI::App& app, Tool& tool);
CommandAction AddAuditCommand(CLI::App& app, Tool& tool);

// --address A, checked as an even bus address 2..254.
CLI::Option* AddAddressOption(CLI::App& command, std::optional<std::uint8_t>& address);
// --count N, a whole number from 1 (the station's loops).
CLI::Option* AddCountOption(CLI::App& command, int& count);
// --json
CLI::Option* AddJsonFlag(CLI::App& command, bool& json);
// --strict
CLI::Option* AddStrictFlag(CLI::App& command, bool& strict);

}  // namespace tkr::cli
