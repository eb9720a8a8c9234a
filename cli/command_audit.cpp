// tkr20 audit: reads the connected switch and compares it with a plan's
// location or a .tkr file; --loop audits switch after switch.
#include <CLI/CLI.hpp>

#include "cli/arguments.h"
#include "cli/config_output.h"
#include "cli/interrupt.h"
#include "cli/messages.h"
#include "cli/plan_session.h"
#include "cli/station_output.h"
#include "cli/station_source.h"
#include "cli/tool.h"
#include "i18n/string_ids.h"

namespace tkr::cli {
namespace {

// Filled in by the parser. A count of 0 means --count was not given, as the option's check lets
// only positive numbers through; RunAudit relies on that.
struct AuditOptions {
  std::string source;
  std::string location;
  bool loop = false;
  int count = 0;
  std::optional<std::uint8_t> address;
  bool json = false;
};

// Chooses the block to compare with. Whether source.plan is set decides: a .tkr file has one
// target and refuses --location, a plan has rows and demands it, so neither a superfluous nor a
// forgotten option passes silently.
Result<provision::Target> TargetOf(const AuditOptions& options, const StationSource& source) {
  if (!source.plan) {
    if (!options.location.empty()) {
      return Failure{ExitCode::kUsage, "--location chooses a plan's row; " + options.source + " is a .tkr file"};
    }
    return source.FileTarget(options.address);
  }
  if (options.location.empty()) {
    return Failure{ExitCode::kUsage, "name the plan's location to compare with: --location NAME"};
  }
  const provision::PlanRow* row = source.plan->Find(options.location);
  if (row == nullptr) {
    return Failure{ExitCode::kUsage, Message(kStrCliPlanNoLocation, {options.source, options.location})};
  }
  return RowTarget(*row, options.address);
}

Outcome AuditOnce(Tool& tool, const AuditOptions& options, const OpenedDongle& dongle,
                  const provision::Target& target) {
  const std::uint8_t address = AddressFor(dongle, target);
  provision::Attempt attempt;
  // Address 0 skips the read and leaves the attempt as constructed. That has to count as not done,
  // so that the branch below returns before attempt.after is dereferenced.
  if (address != 0) attempt = provision::ReadSwitch(dongle.Kit(), dongle.Handle(), address);
  if (!attempt.Done()) {
    return Failure{ExitCodeOf(attempt), "reading the switch for " + target.location + " failed (" +
                                            std::string(provision::StepKey(attempt.step)) + "): " +
                                            AdviceText(UiLanguage::English, attempt)};
  }
  const UiLanguage language = tool.Language();
  // The two views are compared, the target first and the switch second. Output and exit code both
  // come from this one list, so they cannot contradict each other: an empty list is "equal": true
  // in JSON and ends with kSuccess.
  const auto differences = Differences(ViewOf(target.block), ViewOf(*attempt.after), language);
  if (options.json) {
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

Outcome AuditLoop(Tool& tool, const AuditOptions& options, const OpenedDongle& dongle,
                  const provision::Target& target) {
  StationOutput output(tool, options.json);
  InterruptWatch interrupt;
  provision::StationSettings settings;
  settings.count = options.count;
  settings.audit = true;
  provision::Station station(
      dongle.Kit(), dongle.Handle(),
      StationHooksFor(tool, [&](const provision::StationEvent& event) { output.Show(event); },
                      [] { return InterruptWatch::Requested(); }),
      settings);
  // The target is the same each round and never nullopt, so this loop does not end for want of
  // targets as provision's can. The work callback only reads.
  const provision::StationSummary summary = station.Run(
      [&]() -> std::optional<provision::Target> { return target; },
      [&](std::uint8_t address, const provision::Target&) {
        return provision::ReadSwitch(dongle.Kit(), dongle.Handle(), address);
      });
  // A failed attempt outranks a difference: with lastFailure set, the exit code is the failure's,
  // even if other switches were counted as different.
  if (summary.lastFailure) return ExitCodeOf(*summary.lastFailure);
  return summary.different > 0 ? ExitCode::kDifferent : ExitCode::kSuccess;
}

// Checks run from cheap to costly: option rules, then the source file, then the target in it, and
// the dongle last, so a mistyped location is reported without opening hardware.
Outcome RunAudit(Tool& tool, const AuditOptions& options) {
  if (options.count != 0 && !options.loop) return Failure{ExitCode::kUsage, "--count belongs to --loop"};
  Result<StationSource> source = LoadStationSource(tool, options.source);
  if (auto* failure = std::get_if<Failure>(&source)) return *failure;
  const Result<provision::Target> target = TargetOf(options, std::get<StationSource>(source));
  if (auto* failure = std::get_if<Failure>(&target)) return *failure;
  Result<OpenedDongle> opened = OpenStationDongle(tool);
  if (auto* failure = std::get_if<Failure>(&opened)) return *failure;
  // Both references point into the local results above, which live until the audit has returned.
  const OpenedDongle& dongle = std::get<OpenedDongle>(opened);
  const provision::Target& chosen = std::get<provision::Target>(target);
  return options.loop ? AuditLoop(tool, options, dongle, chosen) : AuditOnce(tool, options, dongle, chosen);
}

}  // namespace

CommandAction AddAuditCommand(CLI::App& app, Tool& tool) {
  // CLI11 keeps references to these fields and fills them while parsing, after this function has
  // returned. The returned action shares ownership, so the options live as long as it does.
  auto options = std::make_shared<AuditOptions>();
  CLI::App* command = app.add_subcommand(
      "audit", "read the switch and compare it with a plan's location or a .tkr file: exit 0 when equal, 1 when "
               "not, with the differences as diff prints them; --loop audits switch after switch");
  command->add_option("source", options->source, "the plan (.csv) or a .tkr file")
      ->required()
      ->type_name("PLAN.csv|FILE.tkr");
  command->add_option("--location", options->location, "the plan's location to compare with")->type_name("NAME");
  command->add_flag("--loop", options->loop, "wait for a switch, audit it, wait until it is unplugged, repeat");
  command->add_option("--count", options->count, "with --loop: end after N switches")
      ->type_name("N")
      ->check(CLI::PositiveNumber);
  AddAddressOption(*command, options->address);
  AddJsonFlag(*command, options->json);
  return [&tool, options] { return RunAudit(tool, *options); };
}

}  // namespace tkr::cli
