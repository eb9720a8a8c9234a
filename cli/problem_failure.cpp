/*
 * Translates between the core's problem kinds and the console's exit codes, and builds the failure
 * a command stops with. One table serves both directions, and FailureOf joins the code found there
 * with the worded problem, its step and its file.
 */
#include "cli/problem_failure.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>


namespace tkr::cli {
namespace {

struct KindCode {
  ProblemKind kind;
  ExitCode code;
};

// Each kind and each code stands here once, so KindOf undoes ExitCodeOf for these rows. With a
// code used twice, KindOf would find just the first row.
constexpr std::array<KindCode, 7> kExitCodes = {{
    {ProblemKind::kNoDongle, ExitCode::kNoDongle},
    {ProblemKind::kNoPermission, ExitCode::kNoPermission},
    {ProblemKind::kNoSwitch, ExitCode::kNoSwitch},
    {ProblemKind::kDeviceFailed, ExitCode::kDeviceFailed},
    {ProblemKind::kMismatch, ExitCode::kMismatch},
    {ProblemKind::kFileFailed, ExitCode::kFileFailed},
    {ProblemKind::kBadRequest, ExitCode::kUsage},
}};

}  // namespace

ExitCode ExitCodeOf(ProblemKind kind) {
  const auto found = std::find_if(std::begin(kExitCodes), std::end(kExitCodes),
                                  [kind](const KindCode& entry) { return entry.kind == kind; });
  // A kind added to the core without its line here still fails the command.
  return found != std::end(kExitCodes) ? found->code : ExitCode::kDeviceFailed;
}

ProblemKind KindOf(ExitCode code) {
  const auto found = std::find_if(std::begin(kExitCodes), std::end(kExitCodes),
                                  [code](const KindCode& entry) { return entry.code == code; });
  // kSuccess has no row and would come back as kDeviceFailed, so ask this only for the code of a
  // failure.
  return found != std::end(kExitCodes) ? found->kind : ProblemKind::kDeviceFailed;
}

std::string ProblemText(const Problem& problem, UiLanguage language) {
  return Word(WordsOf(problem), WordingOf(language));
}

Failure FailureOf(const Problem& problem, UiLanguage language) {
  return Failure(ExitCodeOf(problem.kind), ProblemText(problem, language), problem.step, problem.file);
}

}  // namespace tkr::cli
