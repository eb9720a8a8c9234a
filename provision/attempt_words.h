// What the operator is told of an attempt and of a station's end, as texts
// and their arguments: the step, the result, what to do after a failure, why
// the station stopped; and the kind of failure, which the console turns into
// its exit code and a window into its own sign.
#pragma once

#include <optional>

#include "block/problem.h"
#include "i18n/text_id.h"
#include "provision/provisioning.h"
#include "provision/station.h"

namespace tkr::provision {

TextMessage StepMessage(Step step);

// "written and verified", "already configured as Keller", "failed (verify)";
// the failed step, an argument of its own, is worded in `language`.
TextMessage ResultMessage(const Attempt& attempt, UiLanguage language);

// The texts that say what to do after a failure, one per kind of failure:
// each front end says it in its own voice (the console names its options,
// a window its own controls); the core picks the text and fills it.
struct AdviceTexts {
  TextId<0> replug;    // nothing answered: replug, check the cable
  TextId<1> address;   // nothing at the planned address (%s)
  TextId<1> type;      // another type of device (%s: its type)
  TextId<0> transfer;  // the switch broke off a transfer: replug to retry
  TextId<0> verify;    // the switch did not keep its block: again, else set it aside
};

// The console's.
extern const AdviceTexts kStationAdvice;

// What to do after a failed attempt.
TextMessage AdviceMessage(const Attempt& attempt, const AdviceTexts& texts = kStationAdvice);

// The station's last line.
TextMessage StopMessage(StopReason reason);

// How an attempt failed, none when it did not: no switch (or another type)
// answered, the device failed at a step, or the verification found other bytes.
std::optional<ProblemKind> FailureOf(const Attempt& attempt);

}  // namespace tkr::provision
