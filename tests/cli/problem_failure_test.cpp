// The core's problems as the console ends with them: each kind its exit
// code, and the problem worded in the tool's language.
#include <gtest/gtest.h>

#include <vector>

#include "cli/problem_failure.h"
#include "i18n/string_ids.h"

namespace tkr::test {
namespace {

using cli::ExitCode;

TEST(ProblemFailureTest, EachKindEndsWithItsExitCode) {
  struct Case {
    ProblemKind kind;
    int code;  // as --help and the README list them
  };
  const std::vector<Case> cases = {
      {ProblemKind::kNoDongle, 3},   {ProblemKind::kNoPermission, 4}, {ProblemKind::kNoSwitch, 5},
      {ProblemKind::kDeviceFailed, 6}, {ProblemKind::kMismatch, 7},   {ProblemKind::kFileFailed, 8},
      {ProblemKind::kBadRequest, 2},
  };
  for (const Case& entry : cases) {
    EXPECT_EQ(entry.code, static_cast<int>(cli::ExitCodeOf(entry.kind))) << static_cast<int>(entry.kind);
    EXPECT_EQ(entry.kind, cli::KindOf(static_cast<ExitCode>(entry.code))) << entry.code;
  }
  // Codes that are no failure of the core's name no kind of their own.
  EXPECT_EQ(ProblemKind::kDeviceFailed, cli::KindOf(ExitCode::kDifferent));
}

TEST(ProblemFailureTest, WordsTheProblemInTheToolsLanguage) {
  const Problem worded{ProblemKind::kFileFailed, {}, "plan.csv", 0, {"already worded"}};
  const Problem text{ProblemKind::kNoSwitch, "probe", {}, kStrCliNoDeviceOnBus, {}};
  const cli::Failure failure = cli::FailureOf(worded, UiLanguage::German);
  EXPECT_EQ(ExitCode::kFileFailed, failure.code);
  EXPECT_EQ("already worded", failure.message);
  EXPECT_EQ("plan.csv", failure.file);
  const cli::Failure english = cli::FailureOf(text, UiLanguage::English);
  const cli::Failure german = cli::FailureOf(text, UiLanguage::German);
  EXPECT_EQ("probe", english.step);
  EXPECT_EQ(ExitCode::kNoSwitch, english.code);
  EXPECT_EQ(TextOf(UiLanguage::English, kStrCliNoDeviceOnBus), english.message);
  EXPECT_EQ(TextOf(UiLanguage::German, kStrCliNoDeviceOnBus), german.message);
  EXPECT_NE(english.message, german.message);
}

}  // namespace
}  // namespace tkr::test
