/*
 * Turns one event from the worker into the sentence the operator reads, with its look and whether
 * it calls for the alarm. LineOf picks by the event's kind and hands station events to
 * StationLine, which picks again by the station's kind; nullopt from either means the line on
 * screen stays. Texts travel as ids with arguments and become words through the caller's `say`,
 * while `language` goes along for helpers that take it themselves. No function here keeps state
 * between calls, so lines can be made in any order.
 */
#include "ui/commissioning/run_words.h"

#include <windows.h>

#include <array>
#include <cstdio>

#include "config/mode_keys.h"
#include "i18n/string_ids.h"
#include "provision/attempt_words.h"
#include "ui/file_cause_text.h"
#include "ui/commissioning/audit_words.h"

namespace tkr {
namespace {

using provision::StationEvent;
using provision::StationEventKind;

// The core's advice, but naming the plan row where the console names its option.
const provision::AdviceTexts kWindowAdvice{kStrAdviceDetect, kStrRunAdviceAddress, kStrAdviceType,
                                           kStrAdviceTransfer, kStrAdviceVerify};

// The core's refusals of a journal, in the window's voice (the console's name its options).
constexpr std::array<std::pair<unsigned, unsigned>, 4> kJournalRefusals{{
    {kStrJournalInUseBy, kStrRunJournalInUseBy},
    {kStrJournalInUse, kStrRunJournalInUse},
    {kStrJournalForeign, kStrCommJournalForeign},
    {kStrJournalSameFile, kStrRunJournalSameFile},
}};

// The alarm is off unless asked for, and only Failure asks. A line made here with kFailed
// therefore takes the failure colour but neither beeps nor flashes.
OperatorLine Line(std::string text, LineLook look, bool alarm = false) { return {std::move(text), look, alarm}; }
OperatorLine Failure(std::string text) { return Line(std::move(text), LineLook::kFailed, true); }

// The separator goes in front of every address but the first, so one address stands alone and an
// empty list gives an empty text.
std::string AddressList(const std::vector<std::uint8_t>& addresses) {
  std::string list;
  for (std::uint8_t address : addresses) list += (list.empty() ? "" : ", ") + FormatBusAddress(address);
  return list;
}

std::string CauseOf(const FileError& error, UiLanguage language) { return ToUtf8(FileCauseText(error, language)); }

// Without a refusal the journal could not be opened at all, and `error` holds the cause. With one,
// the core's message is used, reworded where the table has an entry; an id not in the table keeps
// the core's words.
OperatorLine JournalRefused(const RunEvent& event, const SayText& say, UiLanguage language) {
  if (!event.refusal) {
    return Failure(say(MessageOf<2>(kStrRunJournalCannotOpen, {event.journal, CauseOf(event.error, language)})));
  }
  // A copy, since the event is const. Only the text id is exchanged and the arguments stay, so a
  // window text must take the same arguments in the same order as the core text it replaces.
  TextMessage refusal = *event.refusal;
  // The loop goes on after a match, so a window id must not appear as a core id further down the
  // table, or it would be exchanged a second time.
  for (const auto& [core, window] : kJournalRefusals) {
    if (refusal.text == core) refusal.text = window;
  }
  return Failure(say(refusal));
}

// The event must carry its attempt. When the attempt has a `configuredAs`, that takes the place of
// both the location and the result text.
OperatorLine Finished(const StationEvent& event, const SayText& say, UiLanguage language, const std::string& time) {
  const provision::Attempt& attempt = *event.attempt;
  if (!attempt.configuredAs.empty()) {
    return Line(say(MessageOf<2>(kStrRunConfiguredAs, {attempt.configuredAs, time})), LineLook::kDone);
  }
  const std::string result = say(provision::ResultMessage(attempt, language));
  return Line(say(MessageOf<3>(kStrRunDone, {event.location, result, time})), LineLook::kDone);
}

// An audit names the step it failed at and leaves out the time; a write names its result and the
// time. Both end with the advice in the window's wording.
OperatorLine Failed(const StationEvent& event, RunKind kind, const SayText& say, UiLanguage language,
                    const std::string& time) {
  const provision::Attempt& attempt = *event.attempt;
  const std::string advice = say(provision::AdviceMessage(attempt, kWindowAdvice));
  if (kind == RunKind::kAudit) {
    const std::string step = say(provision::StepMessage(attempt.step));
    return Failure(say(MessageOf<3>(kStrRunAuditFailed, {event.location, step, advice})));
  }
  const std::string result = say(provision::ResultMessage(attempt, language));
  return Failure(say(MessageOf<4>(kStrRunFailed, {event.location, result, time, advice})));
}

// Equal contents need only location and time. The other branch dereferences `planned` and the
// attempt's `after`, so both must be set; the worker sends kAudited only for an attempt that is
// Done().
OperatorLine Audited(const StationEvent& event, const SayText& say, UiLanguage language, const std::string& time) {
  if (event.equal) return Line(say(MessageOf<2>(kStrRunAuditEqual, {event.location, time})), LineLook::kDone);
  const std::string differences = AuditDifferencesText(*event.planned, *event.attempt->after, say, language);
  // Built with Line and not Failure: the audit itself succeeded, so a difference is shown in the
  // failure colour without calling the operator.
  return Line(say(MessageOf<3>(kStrRunAuditDifferent, {event.location, time, differences})), LineLook::kFailed);
}

std::optional<OperatorLine> StationLine(const StationEvent& event, RunKind kind, const SayText& say,
                                        UiLanguage language, const std::string& time) {
  switch (event.kind) {
    case StationEventKind::kWaiting:
      return Line(say(MessageOf<1>(kStrStationWaiting, {event.location})), LineLook::kWaiting);
    case StationEventKind::kFound:
      if (kind == RunKind::kAudit) return Line(say(MessageOf<1>(kStrRunReading, {event.location})), LineLook::kWorking);
      // An event without an address is shown as address 0 instead of throwing.
      return Line(say(MessageOf<2>(kStrRunWorking, {event.location, FormatBusAddress(event.address.value_or(0))})),
                  LineLook::kWorking);
    case StationEventKind::kTwoSwitches: {
      const std::string addresses = AddressList(event.addresses);
      if (kind == RunKind::kAutomatic) return Failure(say(MessageOf<1>(kStrStationTwoSwitches, {addresses})));
      return Failure(say(MessageOf<1>(kStrRunSeveral, {addresses})));
    }
    case StationEventKind::kVerified:
    case StationEventKind::kUnchanged: return Finished(event, say, language, time);
    case StationEventKind::kFailed: return Failed(event, kind, say, language, time);
    case StationEventKind::kAudited: return Audited(event, say, language, time);
    case StationEventKind::kStopped:
      // Only a finished plan counts as done; a stop for another reason gets the neutral look,
      // which has no colour of its own.
      return Line(say(provision::StopMessage(event.stop)),
                  event.stop == provision::StopReason::kPlanDone ? LineLook::kDone : LineLook::kNeutral);
    case StationEventKind::kWritten:
    case StationEventKind::kRemoved: break;
  }
  return std::nullopt;
}

}  // namespace

std::optional<OperatorLine> LineOf(const RunEvent& event, RunKind kind, const SayText& say, UiLanguage language,
                                   const std::string& time) {
  switch (event.kind) {
    case RunEvent::Kind::kStation: return StationLine(event.station, kind, say, language, time);
    case RunEvent::Kind::kNoDongle: return Failure(say(MessageOf(kStrRunNoDongle)));
    case RunEvent::Kind::kNoSwitch: return Failure(say(MessageOf(kStrRunNoSwitch)));
    case RunEvent::Kind::kJournalRefused: return JournalRefused(event, say, language);
    // The worker posts this after the job's work, so it replaces the line of the last result.
    // kFinished follows but yields no line, which keeps this one on screen. `lost` must be set, as
    // the worker does before posting.
    case RunEvent::Kind::kLineLost: {
      const provision::LostLine& lost = *event.lost;
      const std::string result = say(provision::ResultMessage(lost.attempt, language));
      return Failure(say(MessageOf<4>(
          kStrRunLineLost, {FormatBusAddress(lost.attempt.address), result, event.journal, CauseOf(lost.error, language)})));
    }
    case RunEvent::Kind::kFinished: break;
  }
  return std::nullopt;
}

std::string LocalTimeOf(std::chrono::system_clock::time_point at) {
  // Fractions of a second are cut off, not rounded: 12.9 s counts as 12.
  const auto since = std::chrono::duration_cast<std::chrono::seconds>(at.time_since_epoch()).count();
  // FILETIME counts 100 ns from 1601; the system turns it into local time.
  const ULONGLONG ticks = (static_cast<ULONGLONG>(since) + 11644473600ULL) * 10000000ULL;
  // FILETIME holds the count in two 32-bit halves: the cast keeps the low one, the shift brings
  // down the high one. For `since` = 0, the start of 1970, ticks is 116444736000000000, or
  // 0x019DB1DED53E8000, giving 0xD53E8000 low and 0x019DB1DE high.
  FILETIME utc{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
  // Zeroed first, so a conversion that leaves `local` unfilled prints 00:00:00 and not stray
  // memory.
  SYSTEMTIME universal{}, local{};
  ::FileTimeToSystemTime(&utc, &universal);
  ::SystemTimeToTzSpecificLocalTime(nullptr, &universal, &local);
  // "14:03:12" needs nine bytes with its terminator; snprintf would cut anything longer than the
  // buffer.
  char text[16];
  std::snprintf(text, sizeof text, "%02u:%02u:%02u", local.wHour, local.wMinute, local.wSecond);
  return text;
}

}  // namespace tkr
