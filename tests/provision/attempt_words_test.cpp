// What the operator is told of an attempt: result, advice and the kind of
// failure, by the step it ended at and what the device answered.
#include "provision/attempt_words.h"

#include <gtest/gtest.h>

#include "device/result_codes.h"
#include "i18n/string_ids.h"

namespace tkr::provision {
namespace {

// Attempts are filled in by hand and put into words, so no device takes part. ResultMessage and
// AdviceMessage return a text number with its arguments, which English turns into the string to
// compare, while FailureOf gives the kind of failure. The step alone does not settle the advice:
// code and address tell apart failures that ended at the same step. Further tests cover advice
// with a caller's own texts, attempts that succeeded, a second language and the reasons for
// stopping.
std::string English(const TextMessage& message) { return TextWith(UiLanguage::English, message); }

// Leaves `result` at its default, which counts as a failure. What `code` means depends on the
// step: at kType it is the type number found, so 7 appears in the advice as "type 7". Address 0
// stands for no planned address: at kDetect it brings the advice about the cable, while 0x41
// brings the one that names 0x41.
Attempt Failed(Step step, int code, std::uint8_t address = 0x40) {
  Attempt attempt;
  attempt.step = step;
  attempt.code = code;
  attempt.address = address;
  return attempt;
}

// At kVerify the code separates two failures: 0 means the read-back broke off and gives
// kDeviceFailed, while kOk means it was read in full but differed, which gives kMismatch.
TEST(AttemptWords, EachFailureHasItsResultAdviceAndKind) {
  const struct Case {
    const char* name;
    Attempt attempt;
    const char* result;
    const char* advice;
    std::optional<ProblemKind> failure;
  } cases[] = {
      {"nothing answers", Failed(Step::kDetect, kNothingDone, 0), "failed (detect)",
       "Unplug the switch, plug it in again and check its cable.", ProblemKind::kNoSwitch},
      {"nothing at the planned address", Failed(Step::kDetect, kNothingDone, 0x41), "failed (detect)",
       "No switch answers at 0x41; check the address in the plan row or --address.", ProblemKind::kNoSwitch},
      {"another type", Failed(Step::kType, 7), "failed (type)",
       "The device is no TKR20 (type 7) but a switch of another type; plug in a TKR20.", ProblemKind::kNoSwitch},
      {"read broken off", Failed(Step::kRead, 0), "failed (read)",
       "The switch did not answer in full; unplug it and plug it in again to retry.", ProblemKind::kDeviceFailed},
      {"write broken off", Failed(Step::kWrite, 0), "failed (write)",
       "The switch did not answer in full; unplug it and plug it in again to retry.", ProblemKind::kDeviceFailed},
      {"read-back broken off", Failed(Step::kVerify, 0), "failed (verify)",
       "The switch did not answer in full; unplug it and plug it in again to retry.", ProblemKind::kDeviceFailed},
      {"other bytes read back", Failed(Step::kVerify, kOk), "failed (verify)",
       "The switch did not keep its configuration; plug it in again, and if it repeats, set it aside.",
       ProblemKind::kMismatch},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One side is a std::string, so the characters are compared, not the pointers.
    EXPECT_EQ(c.result, English(ResultMessage(c.attempt, UiLanguage::English)));
    EXPECT_EQ(c.advice, English(AdviceMessage(c.attempt)));
    EXPECT_EQ(c.failure, FailureOf(c.attempt));
  }
}

TEST(AttemptWords, AFrontEndsOwnAdviceTextsAreFilledAsTheConsolesAre) {
  // Any texts with the places of the console's: each kind of failure picks its own.
  const AdviceTexts texts{kStrStationStopped, kStrStationWaiting, kStrStationTwoSwitches, kStrStationCountReached,
                          kStrStationPlanDone};
  // The five texts differ from each other, so a kind that picked another's text would fail. Their
  // wording has nothing to do with the failures; only the number and the arguments are compared.
  const struct Case {
    const char* name;
    Attempt attempt;
    unsigned text;
    // Already formatted as text: address 0x44 becomes "0x44" in hexadecimal, type 7 becomes "7" in
    // decimal. An empty list also demands that no argument is passed needlessly.
    std::vector<std::string> args;
  } cases[] = {
      {"nothing answers", Failed(Step::kDetect, kNothingDone, 0), kStrStationStopped, {}},
      {"nothing at the planned address", Failed(Step::kDetect, kNothingDone, 0x44), kStrStationWaiting, {"0x44"}},
      {"another type", Failed(Step::kType, 7), kStrStationTwoSwitches, {"7"}},
      {"write broken off", Failed(Step::kWrite, 0), kStrStationCountReached, {}},
      {"other bytes read back", Failed(Step::kVerify, kOk), kStrStationPlanDone, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TextMessage advice = AdviceMessage(c.attempt, texts);
    EXPECT_EQ(c.text, advice.text);
    EXPECT_EQ(c.args, advice.args);
  }
}

// Step and code keep their defaults here, so `result` alone makes the attempt no failure.
TEST(AttemptWords, ADoneAttemptIsNoFailureWhateverItsStep) {
  const struct Case {
    Attempt::Result result;
    // A name changes the words for kUnchanged: empty gives "already configured", "Keller" adds the
    // name and the request to take the switch out.
    const char* configuredAs;
    const char* words;
  } cases[] = {{Attempt::Result::kVerified, "", "written and verified"},
               {Attempt::Result::kUnchanged, "", "already configured"},
               {Attempt::Result::kUnchanged, "Keller", "already configured as Keller; take it out"}};
  for (const Case& c : cases) {
    Attempt attempt;
    attempt.result = c.result;
    attempt.configuredAs = c.configuredAs;
    EXPECT_EQ(c.words, English(ResultMessage(attempt, UiLanguage::English)));
    EXPECT_EQ(std::nullopt, FailureOf(attempt));
  }
}

TEST(AttemptWords, TheFailedStepIsWordedInTheLanguageOfTheResult) {
  const Attempt attempt = Failed(Step::kVerify, kOk);
  // The language is given twice, once for the step's words and once for the sentence around them;
  // different values would mix two languages. Because of the ü, the literal and the text must also
  // share one encoding.
  EXPECT_EQ("fehlgeschlagen beim Prüfen", TextWith(UiLanguage::German, ResultMessage(attempt, UiLanguage::German)));
}

TEST(AttemptWords, TheStationSaysWhyItStopped) {
  // A request, a failure and the journal share one text, so the words alone do not tell these
  // three apart. The reasons are listed by hand: a new one is tested only once it has a row here.
  const std::pair<StopReason, const char*> cases[] = {{StopReason::kRequested, "Stopped."},
                                                      {StopReason::kFailure, "Stopped."},
                                                      {StopReason::kJournal, "Stopped."},
                                                      {StopReason::kCount, "Count reached."},
                                                      {StopReason::kPlanDone, "Every location of the plan is done."}};
  for (const auto& [reason, words] : cases) EXPECT_EQ(words, English(StopMessage(reason)));
}

}  // namespace
}  // namespace tkr::provision
