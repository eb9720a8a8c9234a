// tkr20 audit: reads the connected switch and compares it with a plan's
// location or a .tkr file; --loop audits switch after switch.
#include <CLI/CLI.hpp>

#include "cli/arguments.h"
#include "cli/interrupt.h"
#include "cli/messages.h"
#include "cli/output/config_output.h"
#include "cli/output/station_output.h"
#include "cli/plan_session.h"
#include "cli/station_source.h"
#include "cli/tool.h"
#include "i18n/string_ids.h"
#include "provision/targets.h"

namespace tkr::cli {
namespace {

struct AuditOptions {
  std::string source;
  std::string location;
  bool loop = false;
  // 0 stands for no count given; RunAudit relies on this to refuse `--count` without `--loop`.
  int count = 0;
  std::optional<std::uint8_t> address;
  bool json = false;
};

Failure Usage(const std::string& problem) {
  return Failure{ExitCode::kUsage, Message(kStrCliSeeHelp, {problem, "tkr20 help audit"})};
}

// A plan needs `--location` to pick a row, and a .tkr file refuses it because it has no rows. The
// `--address` value is handed on in both cases.
Result<provision::Target> TargetOf(const AuditOptions& options, const StationSource& source) {
  if (!source.plan) {
    if (!options.location.empty()) {
      return Usage(Message(kStrCliRowNeedsPlan, {"--location", options.source}));
    }
    return source.FileTarget(options.address);
  }
  if (options.location.empty()) {
    return Usage(Message(kStrCliAuditNeedsLocation));
  }
  // Null when the plan has no such location; otherwise it points into the plan that `source`
  // holds.
  const provision::PlanRow* row = source.plan->Find(options.location);
  if (row == nullptr) {
    return Failure{ExitCode::kUsage, Message(kStrCliPlanNoLocation, {options.source, options.location})};
  }
  return provision::RowTarget(*row, options.address);
}

// Audits one switch: find its address, read its block, compare it with the target, print. The exit
// code tells three outcomes apart: equal, different, or the failure that stopped the reading.
Outcome AuditOnce(Tool& tool, const AuditOptions& options, const OpenedDongle& dongle,
                  const provision::Target& target) {
  // Reading the lowest of several, as read does, with a warning.
  const Result<std::uint8_t> found = AddressFor(dongle, target, SeveralSwitches::kWarnTakeLowest, tool.err());
  if (auto* failure = std::get_if<Failure>(&found)) return *failure;
  const std::uint8_t address = std::get<std::uint8_t>(found);
  provision::Attempt attempt;
  // With address 0 no read is attempted, and the untouched Attempt is meant to fall into the
  // failure branch below. That depends on a default Attempt not being Done(); otherwise
  // `*attempt.after` would be read while empty.
  if (address != 0) attempt = provision::ReadSwitch(dongle.Kit(), dongle.Handle(), address);
  const UiLanguage language = tool.Language();
  if (!attempt.Done()) {
    const std::string step = StepText(language, attempt.step);
    return Failure{ExitCodeOf(attempt),
                   Message(kStrCliAuditReadFailed, {target.location, step, AdviceText(language, attempt)})};
  }
  // The target comes first and the switch second, which sets the two sides of each printed
  // difference; swapping them would reverse the report.
  const auto differences = Differences(ViewOf(target.block), ViewOf(*attempt.after), language);
  if (options.json) {
    // `equal` and the exit code both come from `differences.empty()`, so a script may use either
    // one.
    tool.out() << nlohmann::json{{"schema", 1},
                                 {"location", target.location},
                                 {"address", FormatAddress(address)},
                                 {"equal", differences.empty()},
                                 {"differences", DifferencesJson(differences)}}
                      .dump(2)
               << '\n';
  } else {
    PrintDifferences(tool.out(), differences, language);
  }
  return differences.empty() ? ExitCode::kSuccess : ExitCode::kDifferent;
}

// Hands the repetition to a Station in audit mode and supplies two callbacks: which target comes
// next, and what to do with a switch that was found. StationOutput shows the events as they
// arrive.
Outcome AuditLoop(Tool& tool, const AuditOptions& options, const OpenedDongle& dongle,
                  const provision::Target& target) {
  StationOutput output(tool, options.json);
  // Must exist before Run starts and live until it returns, since the station is given
  // InterruptWatch's stop signal to end on.
  InterruptWatch interrupt;
  provision::StationSettings settings;
  settings.count = options.count;
  settings.audit = true;
  // The event hook holds `output` by reference, so `output` has to be declared before the station
  // and thus be destroyed after it.
  provision::Station station(dongle.Kit(), dongle.Handle(), InterruptWatch::Stop(),
                             StationHooksFor(tool, [&](const provision::StationEvent& event) { output.Show(event); }),
                             settings);
  // The first callback returns the same target each time and never an empty one, so the loop does
  // not end for lack of targets.
  const provision::StationSummary summary = station.Run(
      [&]() -> std::optional<provision::Target> { return target; },
      [&](std::uint8_t address, const provision::Target& audited) {
        return provision::AuditSwitch(dongle.Kit(), dongle.Handle(), address, audited.block);
      });
  // A last failure outranks differences: with two differing switches and a `lastFailure` set, the
  // exit code is the failure's, not kDifferent.
  if (summary.lastFailure) return ExitCodeOf(*summary.lastFailure);
  return summary.different > 0 ? ExitCode::kDifferent : ExitCode::kSuccess;
}

// The options, the source and the target are settled before the dongle is opened, so a mistyped
// location or an unreadable plan is reported even with no hardware connected.
Outcome RunAudit(Tool& tool, const AuditOptions& options) {
  if (options.count != 0 && !options.loop) return Usage(Message(kStrCliOnlyWithLoop, {"--count"}));
  // Audit only reads: a file read leniently warns, as show and diff do.
  Result<StationSource> source = LoadStationSource(tool, options.source, tool.ReadingRulesOf(false));
  if (auto* failure = std::get_if<Failure>(&source)) return *failure;
  const Result<provision::Target> target = TargetOf(options, std::get<StationSource>(source));
  if (auto* failure = std::get_if<Failure>(&target)) return *failure;
  Result<OpenedDongle> opened = OpenStationDongle(tool);
  if (auto* failure = std::get_if<Failure>(&opened)) return *failure;
  const OpenedDongle& dongle = std::get<OpenedDongle>(opened);
  // Refers into `target`, which lives to the end of this function and so outlasts either kind of
  // audit.
  const provision::Target& chosen = std::get<provision::Target>(target);
  return options.loop ? AuditLoop(tool, options, dongle, chosen) : AuditOnce(tool, options, dongle, chosen);
}

}  // namespace

CommandAction AddAuditCommand(CLI::App& app, Tool& tool) {
  auto options = std::make_shared<AuditOptions>();
  CLI::App* command = app.add_subcommand("audit", Message(kStrCliHelpAudit));
  command->add_option("source", options->source, Message(kStrCliHelpStationSource))
      ->required()
      ->type_name("PLAN.csv|FILE.tkr");
  command->add_option("--location", options->location, Message(kStrCliHelpAuditLocation))->type_name("NAME");
  command->add_flag("--loop", options->loop, Message(kStrCliHelpAuditLoop));
  AddCountOption(*command, options->count);
  AddAddressOption(*command, options->address);
  AddJsonFlag(*command, options->json);
  // The options are shared with the action because CLI11 fills them after this function has
  // returned.
  return [&tool, options] { return RunAudit(tool, *options); };
}

}  // namespace tkr::cli
