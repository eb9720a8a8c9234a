/*
 * Chooses the texts for an attempt's outcome and a station's end and fills in their arguments. The
 * functions share no state; apart from StepMessage, which indexes a table, they switch on enums,
 * and a case that breaks goes on to the return behind its switch. AdviceMessage and FailureOf both
 * judge a failure by its step and code, so a new step has to be fitted into both.
 */
#include "provision/attempt_words.h"

#include "config/mode_keys.h"
#include "device/result_codes.h"
#include "i18n/string_ids.h"

namespace tkr::provision {

// The enum's value is the index, so kStrSteps must keep the order of Step.
TextMessage StepMessage(Step step) { return TextMessage{kStrSteps[static_cast<std::size_t>(step)], {}}; }

TextMessage ResultMessage(const Attempt& attempt, UiLanguage language) {
  switch (attempt.result) {
    case Attempt::Result::kVerified: return MessageOf(kStrResultVerified);
    case Attempt::Result::kUnchanged:
      if (!attempt.configuredAs.empty()) return MessageOf<1>(kStrResultConfiguredAs, {attempt.configuredAs});
      return MessageOf(kStrResultUnchanged);
    case Attempt::Result::kFailed: break;
  }
  return MessageOf<1>(kStrResultFailedAt, {TextWith(language, StepMessage(attempt.step))});
}

// In the order of the AdviceTexts fields; two swapped texts with equally many arguments would
// still compile.
const AdviceTexts kStationAdvice{kStrAdviceDetect, kStrAdviceAddress, kStrAdviceType, kStrAdviceTransfer,
                                 kStrAdviceVerify};

TextMessage AdviceMessage(const Attempt& attempt, const AdviceTexts& texts) {
  switch (attempt.step) {
    case Step::kDetect:
      // Address 0 names no switch, so that case gets the general text.
      if (attempt.code == kNothingDone && attempt.address != 0) {
        return MessageOf<1>(texts.address, {FormatBusAddress(attempt.address)});
      }
      return MessageOf(texts.replug);
    case Step::kType: return MessageOf<1>(texts.type, {std::to_string(attempt.code)});
    case Step::kRead:
    case Step::kWrite: return MessageOf(texts.transfer);
    // With kOk the transfer itself worked and the comparison failed.
    case Step::kVerify: return attempt.code == kOk ? MessageOf(texts.verify) : MessageOf(texts.transfer);
  }
  return {};
}

TextMessage StopMessage(StopReason reason) {
  switch (reason) {
    case StopReason::kRequested:
    case StopReason::kFailure:
    case StopReason::kJournal: return MessageOf(kStrStationStopped);
    case StopReason::kCount: return MessageOf(kStrStationCountReached);
    case StopReason::kPlanDone: break;
  }
  return MessageOf(kStrStationPlanDone);
}

std::optional<ProblemKind> FailureOf(const Attempt& attempt) {
  // The step tells where an attempt stood, not whether it failed, so this comes first.
  if (attempt.Done()) return std::nullopt;
  switch (attempt.step) {
    case Step::kDetect:
    case Step::kType: return ProblemKind::kNoSwitch;
    case Step::kVerify: return attempt.code == kOk ? ProblemKind::kMismatch : ProblemKind::kDeviceFailed;
    default: return ProblemKind::kDeviceFailed;
  }
}

}  // namespace tkr::provision
