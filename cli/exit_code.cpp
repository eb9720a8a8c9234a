/*
 * Pairs each exit code with the text that explains it and builds the help's list from those pairs,
 * in table order.
 */
#include "cli/exit_code.h"

#include "cli/messages.h"
#include "i18n/string_ids.h"

namespace tkr::cli {

// The size is fixed here and in the header, so a new code needs both changed.
const std::array<ExitCodeMeaning, 9> kExitCodeMeanings = {{
    {ExitCode::kSuccess, kStrCliExit0},
    {ExitCode::kDifferent, kStrCliExit1},
    {ExitCode::kUsage, kStrCliExit2},
    {ExitCode::kNoDongle, kStrCliExit3},
    {ExitCode::kNoPermission, kStrCliExit4},
    {ExitCode::kNoSwitch, kStrCliExit5},
    {ExitCode::kDeviceFailed, kStrCliExit6},
    {ExitCode::kMismatch, kStrCliExit7},
    {ExitCode::kFileFailed, kStrCliExit8},
}};

std::string ExitCodeHelp() {
  std::string text = Message(kStrCliExitCodes) + "\n";
  for (const ExitCodeMeaning& entry : kExitCodeMeanings) {
    // kNoDongle, for one, gives "  3  " and its text.
    text += "  " + std::to_string(static_cast<int>(entry.code)) + "  " + Message(entry.meaning) + "\n";
  }
  return text;
}

}  // namespace tkr::cli
