// The exit codes of tkr20 and the failure that carries one with its message.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace tkr::cli {

enum class ExitCode : int {
  kSuccess = 0,
  kDifferent = 1,       // diff found differences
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
  std::string_view meaning;
};

// The table of --help and the README.
extern const std::array<ExitCodeMeaning, 9> kExitCodeMeanings;

// "Exit codes:" and one line per code, for the end of --help.
std::string ExitCodeHelp();

// Why a command stops: the exit code and one line that names the file,
// address or step and says what to do.
struct Failure {
  ExitCode code = ExitCode::kUsage;
  std::string message;
};

// A value, or the failure that prevented it.
template <typename T>
using Result = std::variant<T, Failure>;

// What a command ends with: success, a non-failure code such as kDifferent,
// or a failure.
struct Outcome {
  ExitCode code = ExitCode::kSuccess;
  std::string message;  // empty unless the command failed

  Outcome() = default;
  Outcome(ExitCode exitCode) : code(exitCode) {}  // NOLINT: an exit code is an outcome
  Outcome(Failure failure) : code(failure.code), message(std::move(failure.message)) {}  // NOLINT
};

}  // namespace tkr::cli
