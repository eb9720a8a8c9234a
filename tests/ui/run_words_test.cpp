// The operator's line of the commissioning window, in German and English:
// what each event of a job says, in the window's voice (no console option
// named), how it looks, and which call the operator (flash and beep).
#include "ui/commissioning/run_words.h"

#include <gtest/gtest.h>

#include "device/result_codes.h"
#include "i18n/string_ids.h"
#include "sim/setup.h"
#include "tests/support/test_blocks.h"

namespace tkr::test {
namespace {

using provision::Attempt;
using provision::StationEventKind;
using provision::Step;

// The time reaches LineOf as ready text, so the expected lines can carry it word for word as
// "(14:03:12)" whatever the clock says.
constexpr char kTime[] = "14:03:12";

// Builds the event on which the other station helpers rest. The location and address defaults turn
// up in the expected texts: the "found" row reads "Flur 1.OG" and 0x40 from here.
RunEvent Station(StationEventKind kind, const char* location = "Flur 1.OG") {
  RunEvent event;
  event.kind = RunEvent::Kind::kStation;
  event.station.kind = kind;
  event.station.location = location;
  event.station.address = 0x40;
  return event;
}

// A station event that ends a try. The planned block is only a value-initialised placeholder: none
// of the lines expected for these events shows anything of it.
RunEvent Finished(StationEventKind kind, Attempt attempt) {
  RunEvent event = Station(kind);
  event.station.attempt = attempt;
  event.station.planned = ConfigBlock{};
  return event;
}

// The step, code and address matter only to rows that fail. The attempt has its own address beside
// the station's: in the row for an empty address the station keeps 0x40, the attempt says 0x44,
// and the line must name 0x44. For a failed type check the code is the type found, so 7 is worded
// as "Typ 7".
Attempt Result(Attempt::Result result, Step step = Step::kDetect, int code = kOk, std::uint8_t address = 0x40) {
  Attempt attempt;
  attempt.result = result;
  attempt.step = step;
  attempt.code = code;
  attempt.address = address;
  return attempt;
}

// The location found on the switch differs from the one the station is working on: the event still
// says "Flur 1.OG", while the line must name "Keller".
Attempt ConfiguredAs(const char* location) {
  Attempt attempt = Result(Attempt::Result::kUnchanged);
  attempt.configuredAs = location;
  return attempt;
}

// For the events that are not a station's; the station part stays at its defaults, and the
// expected lines take nothing from it.
RunEvent Of(RunEvent::Kind kind) {
  RunEvent event;
  event.kind = kind;
  event.journal = "plan.journal.csv";
  return event;
}

// The refusal brings its own text number and arguments, which is how the process number 1234 gets
// into the line.
RunEvent Refused(TextMessage refusal) {
  RunEvent event = Of(RunEvent::Kind::kJournalRefused);
  event.refusal = std::move(refusal);
  return event;
}

// The single address stays 0x40 as well, but the line must list both entries of the address list,
// in their order: "(0x40, 0x44)".
RunEvent Several(StationEventKind kind) {
  RunEvent event = Station(kind);
  event.station.addresses = {0x40, 0x44};
  return event;
}

// The reason decides both words and look: a requested stop is neutral, a finished plan counts as
// done.
RunEvent Stopped(provision::StopReason reason) {
  RunEvent event = Station(StationEventKind::kStopped);
  event.station.stop = reason;
  return event;
}

// LineOf takes the language twice, once inside the text lookup and once as a value, so both must
// be the same here or a line could mix German and English. An empty optional means that the event
// has no line of its own.
std::optional<OperatorLine> Say(const RunEvent& event, RunKind kind, UiLanguage language) {
  return LineOf(event, kind, [language](const TextMessage& message) { return TextWith(language, message); },
                language, kTime);
}

TEST(OperatorLine, EachEventSaysWhatHappensAndWhatToDoInBothLanguages) {
  const RunKind automatic = RunKind::kAutomatic;
  const struct Case {
    const char* name;
    RunEvent event;
    // The same event is worded by the kind of job: on kFound the automatic announces writing and
    // verifying, an audit only reading. With two switches the automatic speaks of this round and
    // asks to unplug them all, a single write asks for just one switch.
    RunKind kind;
    const char* german;
    const char* english;
    // Look and alarm stand once per row, since they must not depend on the language.
    LineLook look;
    // In this table the alarm is set exactly where the look is kFailed; a new row that breaks this
    // pairing changes when the operator is called.
    bool alarm;
  } cases[] = {
      {"waiting", Station(StationEventKind::kWaiting), automatic, "Warte auf einen Wandtaster für Flur 1.OG …",
       "Waiting for a switch for Flur 1.OG …", LineLook::kWaiting, false},
      {"found", Station(StationEventKind::kFound), automatic,
       "Flur 1.OG: Wandtaster an 0x40 gefunden – wird geschrieben und geprüft …",
       "Flur 1.OG: switch found at 0x40 – writing and verifying …", LineLook::kWorking, false},
      {"found for an audit", Station(StationEventKind::kFound), RunKind::kAudit,
       "Lese den Wandtaster für Flur 1.OG …", "Reading the switch for Flur 1.OG …", LineLook::kWorking, false},
      {"verified", Finished(StationEventKind::kVerified, Result(Attempt::Result::kVerified)), automatic,
       "Flur 1.OG: geschrieben und geprüft – bitte abziehen (14:03:12)",
       "Flur 1.OG: written and verified – please unplug it (14:03:12)", LineLook::kDone, false},
      {"already configured as another location", Finished(StationEventKind::kUnchanged, ConfiguredAs("Keller")),
       automatic,
       "Dieser Wandtaster ist schon als Keller konfiguriert und bleibt, wie er ist – bitte abziehen (14:03:12)",
       "This switch is already configured as Keller and is left as it is – please unplug it (14:03:12)",
       LineLook::kDone, false},
      {"verification failed", Finished(StationEventKind::kFailed, Result(Attempt::Result::kFailed, Step::kVerify)),
       automatic,
       "Flur 1.OG: fehlgeschlagen beim Prüfen (14:03:12). Der Wandtaster hat die Konfiguration nicht behalten; "
       "erneut anstecken, bei Wiederholung aussortieren.",
       "Flur 1.OG: failed (verify) (14:03:12). The switch did not keep its configuration; plug it in again, and if "
       "it repeats, set it aside.",
       LineLook::kFailed, true},
      {"nothing at the plan's address",
       Finished(StationEventKind::kFailed, Result(Attempt::Result::kFailed, Step::kDetect, kNothingDone, 0x44)),
       RunKind::kWrite,
       "Flur 1.OG: fehlgeschlagen beim Erkennen (14:03:12). An 0x44 antwortet kein Wandtaster; die Adresse in der "
       "Planzeile prüfen.",
       "Flur 1.OG: failed (detect) (14:03:12). No switch answers at 0x44; check the address in the plan row.",
       LineLook::kFailed, true},
      {"another type of switch", Finished(StationEventKind::kFailed, Result(Attempt::Result::kFailed, Step::kType, 7)),
       automatic,
       "Flur 1.OG: fehlgeschlagen beim Prüfen des Typs (14:03:12). Das Gerät ist kein TKR20 (Typ 7), sondern ein "
       "Taster anderen Typs; einen TKR20 anstecken.",
       "Flur 1.OG: failed (type) (14:03:12). The device is no TKR20 (type 7) but a switch of another type; plug in "
       "a TKR20.",
       LineLook::kFailed, true},
      {"two switches in the automatic", Several(StationEventKind::kTwoSwitches), automatic,
       "Mehrere Wandtaster am Bus (0x40, 0x44): in dieser Runde wird nichts geschrieben. Alle abziehen, dann einen "
       "einzelnen anstecken.",
       "Several switches on the bus (0x40, 0x44): nothing is written this round. Unplug them all, then plug in one.",
       LineLook::kFailed, true},
      {"two switches for one write", Several(StationEventKind::kTwoSwitches), RunKind::kWrite,
       "Mehrere Wandtaster am Bus (0x40, 0x44): nichts wurde geschrieben. Nur einen Wandtaster anstecken.",
       "Several switches on the bus (0x40, 0x44): nothing was written. Plug in only one switch.", LineLook::kFailed,
       true},
      {"no dongle", Of(RunEvent::Kind::kNoDongle), automatic,
       "Kein USB-Dongle gefunden: das Dongle anstecken und erneut versuchen.",
       "No USB dongle found: plug in the dongle and try again.", LineLook::kFailed, true},
      {"no switch", Of(RunEvent::Kind::kNoSwitch), RunKind::kWrite,
       "Kein Wandtaster gefunden: einen Wandtaster anstecken und erneut versuchen.",
       "No switch found: plug in a switch and try again.", LineLook::kFailed, true},
      {"journal held by a console station", Refused(MessageOf<2>(kStrJournalInUseBy, {"plan.journal.csv", "1234"})),
       automatic,
       "Das Journal plan.journal.csv wird gerade von tkr20 benutzt (Prozess 1234); nichts wurde angefasst. Warten, "
       "bis jener Lauf endet.",
       "The journal plan.journal.csv is in use by tkr20 (process 1234); nothing was touched. Wait until that run "
       "ends.",
       LineLook::kFailed, true},
      {"stopped", Stopped(provision::StopReason::kRequested), automatic, "Beendet.", "Stopped.", LineLook::kNeutral,
       false},
      {"plan done", Stopped(provision::StopReason::kPlanDone), automatic, "Alle Orte des Plans sind erledigt.",
       "Every location of the plan is done.", LineLook::kDone, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Compares text, look and alarm in one go. The extra parentheses keep the commas of the braced
    // value from splitting the macro's arguments.
    EXPECT_EQ((OperatorLine{c.german, c.look, c.alarm}), Say(c.event, c.kind, UiLanguage::German));
    EXPECT_EQ((OperatorLine{c.english, c.look, c.alarm}), Say(c.event, c.kind, UiLanguage::English));
  }
}

TEST(OperatorLine, StepsWithinARoundLeaveTheLineAsItIs) {
  // kWritten falls between kFound and the result, so "writing and verifying" has to stand until
  // the check is over. kRemoved and kFinished come after a result, which a line of their own would
  // wipe from view.
  for (const RunEvent& event : {Station(StationEventKind::kWritten), Station(StationEventKind::kRemoved),
                                Of(RunEvent::Kind::kFinished)}) {
    EXPECT_EQ(std::nullopt, Say(event, RunKind::kAutomatic, UiLanguage::German));
  }
}

// An audit names each part that differs, what the switch holds first.
TEST(OperatorLine, AnAuditSaysWhereTheSwitchDiffersFromThePlan) {
  RunEvent event = Station(StationEventKind::kAudited);
  Attempt read = Result(Attempt::Result::kUnchanged);
  // The simulator's memory is in device order, while the audit compares blocks in key side order,
  // hence the conversion.
  read.after = ToKeySideOrder(sim::DefaultMemory());
  event.station.attempt = read;
  // The plan starts as a copy of what was read, so the one byte changed next is the only
  // difference. Its upper digit carries the scene: 0x34 reads as "Gehe zu 3", 0x54 as "Gehe zu 5",
  // with the group untouched.
  event.station.planned = *read.after;
  (*event.station.planned)[FunctionByteIndex(2)] = 0x54;  // 2A: another scene
  // The verdict travels with the event and is set by hand here; changing the block does not update
  // it.
  event.station.equal = false;
  const std::optional<OperatorLine> line = Say(event, RunKind::kAudit, UiLanguage::German);
  // Must stop the test when there is no line, because the checks below dereference it.
  ASSERT_TRUE(line);
  EXPECT_EQ(
      "Flur 1.OG: der Wandtaster weicht vom Plan ab (14:03:12): 2A: SZENE aufrufen, Gehe zu 3, Gruppe 2 statt "
      "SZENE aufrufen, Gehe zu 5, Gruppe 2",
      line->text);
  // The attempt's result is kUnchanged, yet the look is kFailed: for an audit the look follows the
  // comparison, not the result.
  EXPECT_EQ(LineLook::kFailed, line->look);
  // Only the flag is turned; the two blocks still differ in the scene. The line expected now
  // reports a match, so the wording rests on the flag and not on a second comparison of the
  // blocks.
  event.station.equal = true;
  EXPECT_EQ((OperatorLine{"Flur 1.OG: der Wandtaster stimmt mit dem Plan überein (14:03:12)", LineLook::kDone, false}),
            Say(event, RunKind::kAudit, UiLanguage::German));
}

}  // namespace
}  // namespace tkr::test
