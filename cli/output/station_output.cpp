/*
 * Writes station events to the tool's output, as tab-separated text or as one JSON object per
 * line. Show picks the form by json_ and flushes after each event. The text form leaves out events
 * that the waiting and result lines already cover, whereas the JSON form writes an object for each
 * kind. The wording of steps, results and advice comes from the provision code as messages, which
 * the free functions here fill in for a language.
 */
#include "cli/output/station_output.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "cli/arguments.h"
#include "cli/output/config_output.h"
#include "cli/problem_failure.h"
#include "device/hex_text.h"
#include "i18n/format_text.h"
#include "i18n/string_ids.h"
#include "provision/attempt_words.h"

namespace tkr::cli {
namespace {

using provision::Attempt;
using provision::StationEvent;
using provision::StationEventKind;

// Indexed by the number of the StationEventKind, so the order must follow that enum. "failed"
// stands twice because kTwoSwitches is reported as a failure too; its "step" of "two-switches"
// tells it from kFailed.
constexpr std::array<std::string_view, 10> kEventKeys = {"waiting",  "found",     "failed",  "written", "verified",
                                                         "unchanged", "failed",   "audited", "removed", "stopped"};

std::string Text(UiLanguage language, unsigned id) { return std::string(TextOf(language, id)); }

// "0.06 s"; German writes a decimal comma.
std::string Seconds(std::chrono::milliseconds taken, UiLanguage language) {
  char text[32];
  // Rounds to hundredths: 1234 ms is 1.234, printed as "1.23 s", or "1,23 s" in German.
  std::snprintf(text, sizeof text, "%.2f s", static_cast<double>(taken.count()) / 1000.0);
  std::string seconds = text;
  if (language == UiLanguage::German) std::replace(seconds.begin(), seconds.end(), '.', ',');
  return seconds;
}

std::string_view StopKey(provision::StopReason reason) {
  // Indexed by the StopReason's number; a reason added to the enum needs its key at the same
  // position here.
  constexpr std::array<std::string_view, 5> kKeys = {"requested", "count", "plan-done", "failure", "journal"};
  return kKeys[static_cast<std::size_t>(reason)];
}

}  // namespace

std::string StepText(UiLanguage language, provision::Step step) {
  return TextWith(language, provision::StepMessage(step));
}

std::string ResultText(UiLanguage language, const Attempt& attempt) {
  return TextWith(language, provision::ResultMessage(attempt, language));
}

std::string AdviceText(UiLanguage language, const Attempt& attempt) {
  return TextWith(language, provision::AdviceMessage(attempt));
}

// An attempt without a failure kind ends in kSuccess; the others go through the same kind table as
// the rest of the tool.
ExitCode ExitCodeOf(const Attempt& attempt) {
  const std::optional<ProblemKind> failure = provision::FailureOf(attempt);
  return failure ? ExitCodeOf(*failure) : ExitCode::kSuccess;
}

void StationOutput::Show(const StationEvent& event) {
  if (json_) {
    ShowJson(event);
  } else {
    ShowText(event);
  }
  // Flushed per event, so an operator or a program reading a pipe gets the line now and not when a
  // buffer fills during a long run.
  tool_.out().flush();
}

void StationOutput::ShowText(const StationEvent& event) {
  std::ostream& out = tool_.out();
  switch (event.kind) {
    case StationEventKind::kWaiting:
      out << FormatText(TextOf(language_, kStrStationWaiting), {event.location}) << '\n';
      break;
    case StationEventKind::kTwoSwitches:
      out << FormatText(TextOf(language_, kStrStationTwoSwitches), {AddressList(event.addresses)}) << '\n';
      break;
    case StationEventKind::kVerified:
    case StationEventKind::kUnchanged:
    case StationEventKind::kFailed:
      // These three kinds must carry an attempt, as it is dereferenced without a test. Location,
      // result and time are the first three columns.
      out << event.location << '\t' << ResultText(language_, *event.attempt) << '\t' << Seconds(event.taken, language_);
      // The fourth column exists only for an attempt that is not done, so a reader splitting at
      // tabs must accept three or four.
      if (!event.attempt->Done()) out << '\t' << AdviceText(language_, *event.attempt);
      out << '\n';
      break;
    // An audit event needs the planned block, the attempt and the attempt's after block; all three
    // are dereferenced here and again in ShowJson.
    case StationEventKind::kAudited: {
      out << event.location << '\t' << Text(language_, event.equal ? kStrAuditEqual : kStrAuditDifferent) << '\t'
          << Seconds(event.taken, language_) << '\n';
      // The planned configuration is the left side and the one read from the switch the right, in
      // the same order as in ShowJson.
      const auto differences = Differences(ViewOf(*event.planned), ViewOf(*event.attempt->after), language_);
      PrintDifferences(out, differences, language_);
      break;
    }
    case StationEventKind::kStopped:
      out << TextWith(language_, provision::StopMessage(event.stop)) << '\n';
      break;
    case StationEventKind::kFound:
    case StationEventKind::kWritten:
    case StationEventKind::kRemoved:
      break;  // the waiting line and the result line say enough
  }
}

void StationOutput::ShowJson(const StationEvent& event) {
  // These four keys are in each object. The address is null when the event has none, so a reader
  // need not test whether the key exists.
  nlohmann::json object = {{"schema", 1},
                           {"event", kEventKeys[static_cast<std::size_t>(event.kind)]},
                           {"location", event.location},
                           {"address", event.address ? nlohmann::json(FormatAddress(*event.address)) : nullptr}};
  if (event.kind == StationEventKind::kTwoSwitches) {
    object["step"] = "two-switches";
    object["addresses"] = nlohmann::json::array();
    for (std::uint8_t address : event.addresses) object["addresses"].push_back(FormatAddress(address));
  }
  // Goes by the presence of an attempt and not by the kind, so any event that brings one gets its
  // result, time and blocks.
  if (const std::optional<Attempt>& attempt = event.attempt) {
    object["result"] = attempt->JournalResult();
    // Whole milliseconds, unrounded: 1234 here where the text shows 1.23 s.
    object["milliseconds"] = event.taken.count();
    // "before" and "after" stay as null when the block was not read, while "step" and
    // "configuredAs" below are left out when they do not apply.
    object["before"] = attempt->before ? nlohmann::json(HexRun(*attempt->before)) : nullptr;
    object["after"] = attempt->after ? nlohmann::json(HexRun(*attempt->after)) : nullptr;
    if (!attempt->Done()) object["step"] = provision::StepKey(attempt->step);
    if (!attempt->configuredAs.empty()) object["configuredAs"] = attempt->configuredAs;
  }
  if (event.kind == StationEventKind::kAudited) {
    object["equal"] = event.equal;
    object["differences"] =
        DifferencesJson(Differences(ViewOf(*event.planned), ViewOf(*event.attempt->after), language_));
  }
  if (event.kind == StationEventKind::kStopped) object["reason"] = StopKey(event.stop);
  // dump() without an indent keeps the object on one line and escapes line ends inside strings,
  // which JSON Lines depends on.
  tool_.out() << object.dump() << '\n';
}

}  // namespace tkr::cli
