/*
 * Keeps the wording of the exit codes in one table and prints it, in table order, as the closing
 * part of the help text.
 */
#include "cli/exit_code.h"

namespace tkr::cli {

// The size is fixed here and in the header. With fewer than nine rows this would still compile,
// and the help would end in a row with code 0 and no text.
const std::array<ExitCodeMeaning, 9> kExitCodeMeanings = {{
    {ExitCode::kSuccess, "success"},
    {ExitCode::kDifferent, "diff found differences"},
    {ExitCode::kUsage, "usage error"},
    {ExitCode::kNoDongle, "no dongle, no kit, or a wrong product ID"},
    {ExitCode::kNoPermission, "no permission to open the dongle"},
    {ExitCode::kNoSwitch, "no wall switch, or a wrong type"},
    {ExitCode::kDeviceFailed, "the device failed; the message names the step"},
    {ExitCode::kMismatch, "verification mismatch"},
    {ExitCode::kFileFailed, "the file was refused, or could not be read or written"},
}};

std::string ExitCodeHelp() {
  std::string text = "Exit codes:\n";
  for (const ExitCodeMeaning& entry : kExitCodeMeanings) {
    text += "  " + std::to_string(static_cast<int>(entry.code)) + "  " + std::string(entry.meaning) + "\n";
  }
  return text;
}

}  // namespace tkr::cli
