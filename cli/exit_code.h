// The exit codes of tkr20 and the failure that carries one with its message.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "i18n/text_id.h"

namespace tkr::cli {

enum class ExitCode : int {
  kSuccess = 0,
  kDifferent = 1,       // diff or audit found differences
  kUsage = 2,           // usage error
  kNoDongle = 3,        // no dongle, no kit, or a wrong product ID
  kNoPermission = 4,    // no permission to open the dongle
  kNoSwitch = 5,        // no wall switch, or a wrong type
  kDeviceFailed = 6,    // the device failed at a named step
  kMismatch = 7,        // verification mismatch
  kFileFailed = 8,      // the file was refused, or could not be read or written
};

struct ExitCodeMeaning {
  ExitCode code;
  TextId<0> meaning;
};

// The table of --help, the man page and the README.
extern const std::array<ExitCodeMeaning, 9> kExitCodeMeanings;

// "Exit codes:" and one line per code, for the end of --help.
std::string ExitCodeHelp();

// Why a command stops: the exit code and one line that names the file,
// address or step and says what to do; for --json also the step of the device
// link and the file concerned, where there is one.
struct Failure {
  Failure() = default;
  Failure(ExitCode exitCode, std::string text, std::string stepName = {}, std::string fileName = {})
      : code(exitCode), message(std::move(text)), step(std::move(stepName)), file(std::move(fileName)) {}

  ExitCode code = ExitCode::kUsage;
  std::string message;
  std::string step;  // "mode", "select", "write", "read", "probe"; empty: none
  std::string file;  // as given on the command line; empty: none
  bool oneLine = false;  // with --json: on one line, as a command of JSON Lines prints
};

// A value, or the failure that prevented it.
template <typename T>
using Result = std::variant<T, Failure>;

// What a command ends with: success, a non-failure code such as kDifferent,
// or a failure.
struct Outcome {
  ExitCode code = ExitCode::kSuccess;
  Failure failure;  // its message is empty unless the command failed
  // The command's effect (a switch written, a file saved) is done, and what
  // it printed only confirms it: output that cannot be written then leaves
  // the exit code as it is, since the code tells the state.
  bool confirmation = false;
  // The switch holds what the command set out to give it (written, or found
  // so already): nothing lost on the side (output, the recording) may then
  // turn the exit code into a failure.
  bool switchWritten = false;

  Outcome() = default;
  Outcome(ExitCode exitCode) : code(exitCode) {}  // NOLINT: an exit code is an outcome
  Outcome(Failure failed) : code(failed.code), failure(std::move(failed)) {}  // NOLINT: so is a failure
  static Outcome Confirmed() {
    Outcome outcome;
    outcome.confirmation = true;
    return outcome;
  }
  static Outcome SwitchWritten(ExitCode exitCode = ExitCode::kSuccess) {
    Outcome outcome(exitCode);
    outcome.confirmation = true;
    outcome.switchWritten = true;
    return outcome;
  }
};

}  // namespace tkr::cli
