// tkr20 provision: a plan's location (or a .tkr file) to the switch, written,
// verified and journalled; with --loop the station, switch after switch.
#include <chrono>

#include <CLI/CLI.hpp>

#include "cli/arguments.h"
#include "cli/interrupt.h"
#include "cli/messages.h"
#include "cli/plan_session.h"
#include "cli/station_output.h"
#include "cli/station_source.h"
#include "cli/tool.h"
#include "i18n/string_ids.h"
#include "tkr_version.h"

namespace tkr::cli {
namespace {

struct ProvisionOptions {
  std::string source;
  std::string location;
  bool next = false;
  bool loop = false;
  int count = 0;
  bool stopOnFailure = false;
  bool lenient = false;
  std::string journal;
  std::optional<std::uint8_t> address;
  bool json = false;
};

Failure ProvisionUsage(const std::string& problem) {
  return Failure{ExitCode::kUsage, Message(kStrCliSeeHelp, {problem, "tkr20 help provision"})};
}

// `plan` is judged from the source's name alone, as nothing is loaded yet. A plan needs exactly
// one of --location, --next and --loop: --next with --loop counts 2 and none counts 0, and both
// are refused. A .tkr file has no rows to choose from, so it takes --loop or nothing.
std::optional<Failure> CheckChoice(const ProvisionOptions& options, bool plan) {
  const int chosen = (options.location.empty() ? 0 : 1) + (options.next ? 1 : 0) + (options.loop ? 1 : 0);
  if (plan && chosen != 1) return ProvisionUsage(Message(kStrCliPlanChooseRow));
  if (!plan && (!options.location.empty() || options.next)) {
    return ProvisionUsage(Message(kStrCliRowNeedsPlan, {options.next ? "--next" : "--location", options.source}));
  }
  if (options.count != 0 && !options.loop) return ProvisionUsage(Message(kStrCliOnlyWithLoop, {"--count"}));
  if (options.stopOnFailure && !options.loop) {
    return ProvisionUsage(Message(kStrCliOnlyWithLoop, {"--stop-on-failure"}));
  }
  return std::nullopt;
}

// Writes the journal line of an attempt. The switch has its block whatever
// happens here, so a journal that cannot be written ends the run at once,
// saying what the switch holds.
class Recorder {
 public:
  Recorder(Tool& tool, provision::Journal& journal, std::string journalName, std::string dongle)
      : tool_(tool), journal_(journal), journalName_(std::move(journalName)), dongle_(std::move(dongle)) {}

  // Appends one line for an attempt, failed ones included. failure_ is never reset, so after one
  // lost line every later call returns false too.
  bool Record(const std::string& location, const provision::Attempt& attempt) {
    provision::JournalEntry entry;
    entry.time = provision::FormatUtc(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
    entry.location = location;
    entry.dongle = dongle_;
    // Address 0 stands for no switch: the entry's address stays empty, and the message below shows
    // "-".
    if (attempt.address != 0) entry.address = attempt.address;
    entry.result = attempt.JournalResult();
    entry.before = attempt.before;
    entry.after = attempt.after;
    entry.version = TKR_VERSION_STRING;
    if (const FileError error = journal_.Append(entry)) {
      const std::string address = attempt.address != 0 ? FormatAddress(attempt.address) : "-";
      // The message carries address and result because this attempt now has no journal line to
      // look them up in.
      failure_ = Failure{ExitCode::kFileFailed,
                         Message(kStrJournalLineLost, {address, ResultText(tool_.Language(), attempt), journalName_,
                                                       FileFailureText(error)})};
    }
    return !failure_;
  }
  const std::optional<Failure>& JournalFailure() const { return failure_; }

 private:
  Tool& tool_;
  provision::Journal& journal_;
  std::string journalName_;
  std::string dongle_;
  std::optional<Failure> failure_;
};

// One round's work on a switch. Where the tool picks the location (--next,
// the loop), a switch found configured as a location that is done is left
// alone and journalled for that location; a location the user names is
// written as asked.
provision::Attempt Provision(const OpenedDongle& dongle, std::uint8_t address, const provision::Target& target,
                             const StationSource& source, const provision::Journal& journal, bool picked,
                             StationOutput& output) {
  // Identifies the switch before deciding anything. Done() must be tested before found.before is
  // dereferenced below: a failed identification skips the lookup and goes on to WriteIdentified as
  // it is.
  provision::Attempt found = provision::IdentifySwitch(dongle.Kit(), dongle.Handle(), address);
  // A switch that already holds the target block is kept out of the lookup. Two locations may
  // share one block; looked up, the switch could be booked for the finished one and the target
  // would not get its line.
  if (picked && source.plan && found.Done() && found.before != target.block) {
    if (const provision::PlanRow* row = ConfiguredAs(*source.plan, journal.Text(), *found.before)) {
      // Nothing is written, so the block after is the block before. configuredAs makes
      // RecordedLocation book the attempt for that row.
      found.after = found.before;
      found.configuredAs = row->location;
      return found;
    }
  }
  // The callback shows the written event from inside the attempt, ahead of the attempt's result.
  return provision::WriteIdentified(dongle.Kit(), dongle.Handle(), std::move(found), target.block, [&] {
    provision::StationEvent written;
    written.kind = provision::StationEventKind::kWritten;
    written.location = target.location;
    written.address = address;
    output.Show(written);
  });
}

// Say the target is "Hall" and the switch turns out to be the finished "Office": the line goes to
// Office, and Hall gets none from this attempt.
std::string RecordedLocation(const provision::Target& target, const provision::Attempt& attempt) {
  return attempt.configuredAs.empty() ? target.location : attempt.configuredAs;
}

provision::StationEvent StopEvent(provision::StopReason reason) {
  provision::StationEvent stopped;
  stopped.kind = provision::StationEventKind::kStopped;
  stopped.stop = reason;
  return stopped;
}

Outcome RunOnce(Tool& tool, const ProvisionOptions& options, const StationSource& source,
                provision::Journal& journal, const std::string& journalName) {
  StationOutput output(tool, options.json);
  // Stands for a .tkr source; with a plan, a row replaces it below or the function returns.
  provision::Target target = source.FileTarget(options.address);
  if (source.plan) {
    const provision::PlanRow* row = options.next ? NextOpenRow(*source.plan, journal.Text())
                                                 : source.plan->Find(options.location);
    // A plan without an open row is finished, not wrong: it ends in success, with the dongle
    // unopened and no journal line added. A name the plan lacks is a usage error.
    if (row == nullptr && options.next) {
      output.Show(StopEvent(provision::StopReason::kPlanDone));
      return ExitCode::kSuccess;
    }
    if (row == nullptr) return ProvisionUsage(Message(kStrCliPlanNoLocation, {source.name, options.location}));
    target = RowTarget(*row, options.address);
  }
  // From here a stop waits until the switch is verified and journalled.
  InterruptWatch interrupt;
  Result<OpenedDongle> opened = OpenStationDongle(tool);
  if (auto* failure = std::get_if<Failure>(&opened)) return *failure;
  const OpenedDongle& dongle = std::get<OpenedDongle>(opened);

  // The clock starts once the dongle is open, so `taken` covers finding the address, the work and
  // the journal line.
  const auto start = std::chrono::steady_clock::now();
  const std::uint8_t address = AddressFor(dongle, target);
  provision::Attempt attempt;
  // Without an address the attempt stays as constructed, yet it is still journalled and shown as a
  // result.
  if (address != 0) attempt = Provision(dongle, address, target, source, journal, options.next, output);
  Recorder recorder(tool, journal, journalName, dongle.serial);
  // A lost line is asked for only after the result is shown, so the user sees the switch's outcome
  // before the journal's failure.
  recorder.Record(RecordedLocation(target, attempt), attempt);

  provision::StationEvent result;
  result.kind = attempt.result == provision::Attempt::Result::kVerified    ? provision::StationEventKind::kVerified
                : attempt.result == provision::Attempt::Result::kUnchanged ? provision::StationEventKind::kUnchanged
                                                                           : provision::StationEventKind::kFailed;
  // The event names the target's location even where the journal line went to another one; the
  // attempt inside carries configuredAs.
  result.location = target.location;
  if (address != 0) result.address = address;
  result.attempt = attempt;
  result.planned = target.block;
  result.taken = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  output.Show(result);
  // Outranks the attempt: even a verified switch ends with the journal's exit code.
  if (recorder.JournalFailure()) {
    if (options.json) output.Show(StopEvent(provision::StopReason::kJournal));
    return *recorder.JournalFailure();
  }
  // A stop request is only reported here: the exit code stays that of the finished attempt.
  if (InterruptWatch::Requested()) {
    if (options.json) {
      output.Show(StopEvent(provision::StopReason::kRequested));
    } else {
      tool.err() << "tkr20: " << Message(kStrStoppedAfterWork) << '\n';
    }
  }
  return attempt.Done() ? ExitCode::kSuccess : ExitCodeOf(attempt);
}

Outcome RunLoop(Tool& tool, const ProvisionOptions& options, const StationSource& source,
                provision::Journal& journal, const std::string& journalName) {
  InterruptWatch interrupt;
  Result<OpenedDongle> opened = OpenStationDongle(tool);
  if (auto* failure = std::get_if<Failure>(&opened)) return *failure;
  const OpenedDongle& dongle = std::get<OpenedDongle>(opened);
  StationOutput output(tool, options.json);
  Recorder recorder(tool, journal, journalName, dongle.serial);

  provision::StationSettings settings;
  settings.count = options.count;
  settings.stopOnFailure = options.stopOnFailure;
  provision::Station station(dongle.Kit(), dongle.Handle(), InterruptWatch::Stop(),
                             StationHooksFor(tool, [&](const provision::StationEvent& event) { output.Show(event); }),
                             settings);
  // Looks at the journal text anew on each call, so lines added by earlier rounds count. A .tkr
  // file gives a target every time; only a plan can run out and return nullopt.
  const auto next = [&]() -> std::optional<provision::Target> {
    if (!source.plan) return source.FileTarget(options.address);
    const provision::PlanRow* row = NextOpenRow(*source.plan, journal.Text());
    if (row == nullptr) return std::nullopt;
    return RowTarget(*row, options.address);
  };
  const auto work = [&](std::uint8_t address, const provision::Target& target) {
    provision::Attempt attempt = Provision(dongle, address, target, source, journal, true, output);
    // A switch whose line is lost ends the station: the next would be lost too.
    if (!recorder.Record(RecordedLocation(target, attempt), attempt)) {
      // Requests a stop instead of leaving at once, so the attempt still goes back to the station.
      InterruptWatch::Stop().Request(provision::StopReason::kJournal);
    }
    return attempt;
  };
  const provision::StationSummary summary = station.Run(next, work);
  // Checked first: after a lost line the journal's failure decides the exit code, whatever the
  // attempts gave.
  if (recorder.JournalFailure()) return *recorder.JournalFailure();
  return summary.lastFailure ? ExitCodeOf(*summary.lastFailure) : ExitCode::kSuccess;
}

Outcome RunProvision(Tool& tool, const ProvisionOptions& options) {
  if (auto failure = CheckChoice(options, IsPlanName(options.source))) return *failure;
  // A plan or file in error, or a journal that cannot take the record,
  // stops the command before the dongle is touched.
  Result<StationSource> source = LoadStationSource(tool, options.source, WritingRules(tool, options.lenient));
  if (auto* failure = std::get_if<Failure>(&source)) return *failure;
  const StationSource& loaded = std::get<StationSource>(source);
  const std::string journalName = JournalNameFor(options.source, options.journal);
  Result<std::unique_ptr<provision::Journal>> journal = OpenJournalForRun(tool, journalName, loaded);
  if (auto* failure = std::get_if<Failure>(&journal)) return *failure;
  // `journal` keeps ownership; the run gets a plain reference, valid until this function returns.
  auto& opened = *std::get<std::unique_ptr<provision::Journal>>(journal);
  return options.loop ? RunLoop(tool, options, loaded, opened, journalName)
                      : RunOnce(tool, options, loaded, opened, journalName);
}

// With --json every document is one line, errors included (JSON Lines).
Outcome AsJsonLines(Outcome outcome, bool json) {
  // Set whatever the exit code, so no return path of RunProvision has to do it.
  if (json) outcome.failure.oneLine = true;
  return outcome;
}

}  // namespace

CommandAction AddProvisionCommand(CLI::App& app, Tool& tool) {
  // The parser writes into these fields after this function has returned; the action's copy of the
  // pointer keeps them alive until it has run.
  auto options = std::make_shared<ProvisionOptions>();
  CLI::App* command = app.add_subcommand("provision", Message(kStrCliHelpProvision));
  command->add_option("source", options->source, Message(kStrCliHelpStationSource))
      ->required()
      ->type_name("PLAN.csv|FILE.tkr");
  command->add_option("--location", options->location, Message(kStrCliHelpProvisionLocation))->type_name("NAME");
  command->add_flag("--next", options->next, Message(kStrCliHelpNext));
  command->add_flag("--loop", options->loop, Message(kStrCliHelpProvisionLoop));
  AddCountOption(*command, options->count);
  command->add_flag("--stop-on-failure", options->stopOnFailure, Message(kStrCliHelpStopOnFailure));
  command->add_option("--journal", options->journal, Message(kStrCliHelpProvisionJournal))->type_name("FILE");
  command->add_flag("--lenient", options->lenient, Message(kStrCliHelpPlanLenient));
  AddAddressOption(*command, options->address);
  command->add_flag("--json", options->json, Message(kStrCliHelpEvents));
  return [&tool, options] { return AsJsonLines(RunProvision(tool, *options), options->json); };
}

}  // namespace tkr::cli
