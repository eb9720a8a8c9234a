// The operator's line of the commissioning window: what happens now and
// what to do, made from the worker's events and the core's words for an
// attempt, in the window's voice; and how it looks (waiting, working, done,
// failed), with a failure that calls the operator once.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "i18n/text_id.h"
#include "ui/commissioning/run_event.h"

namespace tkr {

enum class LineLook { kNeutral, kWaiting, kWorking, kDone, kFailed };

struct OperatorLine {
  std::string text;  // UTF-8
  LineLook look = LineLook::kNeutral;
  bool alarm = false;  // flash the window and beep, once

  bool operator==(const OperatorLine&) const = default;
};

// A text and its arguments in the window's language, UTF-8.
using SayText = std::function<std::string(const TextMessage&)>;

// The line after `event` of a job of `kind`; `time` is the event's time as
// the window shows it. Nullopt where the line stays as it is (a switch
// written but not yet verified, a switch removed, the job's end).
std::optional<OperatorLine> LineOf(const RunEvent& event, RunKind kind, const SayText& say, UiLanguage language,
                                   const std::string& time);

// "14:03:12", local time.
std::string LocalTimeOf(std::chrono::system_clock::time_point at);

}  // namespace tkr
