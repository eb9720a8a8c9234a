// tkr20 provision: a plan's location (or a .tkr file) to the switch, written,
// verified and journalled; with --loop the station, switch after switch.
#include <chrono>

#include <CLI/CLI.hpp>

#include "cli/arguments.h"
#include "cli/file_cause_text.h"
#include "cli/interrupt.h"
#include "cli/messages.h"
#include "cli/output/station_output.h"
#include "cli/plan_session.h"
#include "cli/station_source.h"
#include "cli/tool.h"
#include "i18n/string_ids.h"
#include "provision/plan_rounds.h"
#include "provision/plan_status.h"
#include "provision/targets.h"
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

// The journal line lost after a switch: the run ends, saying what the switch holds.
Failure LostLineFailure(Tool& tool, const std::string& journalName, const provision::LostLine& lost) {
  const std::string address = lost.attempt.address != 0 ? FormatAddress(lost.attempt.address) : "-";
  return Failure{ExitCode::kFileFailed, Message(kStrJournalLineLost, {address, ResultText(tool.Language(), lost.attempt),
                                                                      journalName, FileErrorText(lost.error)})};
}

provision::StationEvent WrittenEvent(const provision::Target& target, std::uint8_t address) {
  provision::StationEvent written;
  written.kind = provision::StationEventKind::kWritten;
  written.location = target.location;
  written.address = address;
  return written;
}

// A single run's work on a switch; where the tool picks the location
// (--next), a switch already configured as a done location is left alone.
provision::Attempt Provision(const OpenedDongle& dongle, std::uint8_t address, const provision::Target& target,
                             const StationSource& source, const provision::Journal& journal, bool picked,
                             StationOutput& output) {
  const provision::Plan* pickedFrom = picked && source.plan ? &*source.plan : nullptr;
  return provision::ProvisionTarget(dongle.Kit(), dongle.Handle(), address, target, pickedFrom, journal.Text(),
                                    [&] { output.Show(WrittenEvent(target, address)); });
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
  provision::Target target = source.FileTarget(options.address);
  if (source.plan) {
    const provision::PlanRow* row = options.next ? provision::NextOpenRow(*source.plan, journal.Text())
                                                 : source.plan->Find(options.location);
    if (row == nullptr && options.next) {
      output.Show(StopEvent(provision::StopReason::kPlanDone));
      return ExitCode::kSuccess;
    }
    if (row == nullptr) return ProvisionUsage(Message(kStrCliPlanNoLocation, {source.name, options.location}));
    target = provision::RowTarget(*row, options.address);
  }
  // From here a stop waits until the switch is verified and journalled.
  InterruptWatch interrupt;
  Result<OpenedDongle> opened = OpenStationDongle(tool);
  if (auto* failure = std::get_if<Failure>(&opened)) return *failure;
  const OpenedDongle& dongle = std::get<OpenedDongle>(opened);

  const auto start = std::chrono::steady_clock::now();
  // As write does: with several switches and none named, none is guessed.
  const Result<std::uint8_t> found = AddressFor(dongle, target, SeveralSwitches::kRefuse, tool.err());
  if (auto* failure = std::get_if<Failure>(&found)) return *failure;
  const std::uint8_t address = std::get<std::uint8_t>(found);
  // Nothing answers: no switch was there to attempt, so nothing is journalled
  // and the location stays as it was; said as write says it.
  if (address == 0) return Failure{ExitCode::kNoSwitch, Message(kStrCliNoDeviceOnBus)};
  const provision::Attempt attempt = Provision(dongle, address, target, source, journal, options.next, output);
  provision::AttemptRecorder recorder(journal, dongle.serial, TKR_VERSION_STRING);
  recorder.Record(provision::RecordedLocation(target, attempt), attempt);

  provision::StationEvent result;
  result.kind = provision::ResultKindOf(attempt);
  result.location = target.location;
  result.address = address;
  result.attempt = attempt;
  result.planned = target.block;
  result.taken = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  output.Show(result);
  if (recorder.Lost()) {
    if (options.json) output.Show(StopEvent(provision::StopReason::kJournal));
    return LostLineFailure(tool, journalName, *recorder.Lost());
  }
  if (InterruptWatch::Requested()) {
    if (options.json) {
      output.Show(StopEvent(provision::StopReason::kRequested));
    } else {
      tool.err() << "tkr20: " << Message(kStrStoppedAfterWork) << '\n';
    }
  }
  // Written and journalled: what is printed only confirms it, so the exit
  // code tells the switch's state even where standard output is lost.
  return Outcome::SwitchWritten(attempt.Done() ? ExitCode::kSuccess : ExitCodeOf(attempt));
}

Outcome RunLoop(Tool& tool, const ProvisionOptions& options, const StationSource& source,
                provision::Journal& journal, const std::string& journalName) {
  InterruptWatch interrupt;
  Result<OpenedDongle> opened = OpenStationDongle(tool);
  if (auto* failure = std::get_if<Failure>(&opened)) return *failure;
  const OpenedDongle& dongle = std::get<OpenedDongle>(opened);
  StationOutput output(tool, options.json);
  provision::AttemptRecorder recorder(journal, dongle.serial, TKR_VERSION_STRING);

  provision::StationSettings settings;
  settings.count = options.count;
  settings.stopOnFailure = options.stopOnFailure;
  provision::Station station(dongle.Kit(), dongle.Handle(), InterruptWatch::Stop(),
                             StationHooksFor(tool, [&](const provision::StationEvent& event) { output.Show(event); }),
                             settings);
  const auto next = [&]() -> std::optional<provision::Target> {
    if (!source.plan) return source.FileTarget(options.address);
    return provision::NextOpenTarget(*source.plan, journal.Text(), options.address);
  };
  const provision::RoundWork work = provision::JournalledRound(
      dongle.Kit(), dongle.Handle(), source.plan ? &*source.plan : nullptr, journal, recorder, InterruptWatch::Stop(),
      [&](const provision::Target& target, std::uint8_t address) { output.Show(WrittenEvent(target, address)); });
  const provision::StationSummary summary = station.Run(next, work);
  if (recorder.Lost()) return LostLineFailure(tool, journalName, *recorder.Lost());
  return Outcome::SwitchWritten(summary.lastFailure ? ExitCodeOf(*summary.lastFailure) : ExitCode::kSuccess);
}

Outcome RunProvision(Tool& tool, const ProvisionOptions& options) {
  if (auto failure = CheckChoice(options, provision::IsPlanName(options.source))) return *failure;
  // A plan or file in error, or a journal that cannot take the record,
  // stops the command before the dongle is touched.
  Result<StationSource> source = LoadStationSource(tool, options.source, WritingRules(tool, options.lenient));
  if (auto* failure = std::get_if<Failure>(&source)) return *failure;
  const StationSource& loaded = std::get<StationSource>(source);
  const std::string journalName = provision::JournalNameFor(options.source, options.journal);
  Result<std::unique_ptr<provision::Journal>> journal = OpenJournalForRun(tool, journalName, loaded);
  if (auto* failure = std::get_if<Failure>(&journal)) return *failure;
  auto& opened = *std::get<std::unique_ptr<provision::Journal>>(journal);
  return options.loop ? RunLoop(tool, options, loaded, opened, journalName)
                      : RunOnce(tool, options, loaded, opened, journalName);
}

// With --json every document is one line, errors included (JSON Lines).
Outcome AsJsonLines(Outcome outcome, bool json) {
  if (json) outcome.failure.oneLine = true;
  return outcome;
}

}  // namespace

CommandAction AddProvisionCommand(CLI::App& app, Tool& tool) {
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
