// The console's side of the core's problems: the exit code each kind ends
// tkr20 with, and the problem worded with the console's texts.
#pragma once

#include "block/problem.h"
#include "cli/exit_code.h"
#include "device/diagnosis.h"
#include "i18n/text_table.h"

namespace tkr::cli {

ExitCode ExitCodeOf(ProblemKind kind);
// The kind a failure of the console's own code is, for a list of the core's
// problems; kDeviceFailed for a code no kind ends with.
ProblemKind KindOf(ExitCode code);

// The problem's text in `language`, filled with its arguments.
std::string ProblemText(const Problem& problem, UiLanguage language);

// The failure a command stops with for `problem`.
Failure FailureOf(const Problem& problem, UiLanguage language);

}  // namespace tkr::cli
