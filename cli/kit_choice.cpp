/*
 * Declares the command line options that select and set up a kit, and turns the chosen name into a
 * backend. Parsing fills KitOptions, which ChooseKit then reads, so it belongs after the parse.
 * Both ask DescribeKit about the name and list the same choices when they refuse it. The
 * simulator's backend is built here, from the environment.
 */
#include "cli/kit_choice.h"

#include <utility>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/arguments.h"
#include "cli/help_formatter.h"
#include "cli/messages.h"
#include "cli/option_checks.h"
#include "i18n/string_ids.h"
#include "sim/setup_text.h"
#include "sim/simulator.h"

namespace tkr::cli {

namespace {

// The kits --kit takes, as a refusal lists them, in the tool's language.
std::string KitChoices() { return PlaceholdersIn(MessageLanguage(), "iowkit, sim, linux, replay:FILE"); }

}  // namespace

// CLI11 keeps references to options and writes through them while parsing, so the object must
// outlive the parse.
void AddKitOptions(CLI::App& app, KitOptions& options) {
  // A kit's name, or replay: with the recording's file.
  const CLI::Validator kitName(
      [](std::string& name) -> std::string {
        // An empty name is refused without asking DescribeKit.
        if (!name.empty() && DescribeKit(name)) return "";
        return Message(kStrCliNotOneOf, {name, KitChoices()});
      },
      "");
  app.add_option("--kit", options.name, Message(kStrCliHelpKit))
      ->check(kitName)
      ->type_name("iowkit|sim|linux|replay:FILE");
  app.add_option("--record", options.record, Message(kStrCliHelpRecord))->check(NotEmpty())->type_name("FILE");
  app.add_option("--dongle", options.dongle, Message(kStrCliHelpDongle))->check(NotEmpty())->type_name("N|SERIAL");
  app.add_option_function<std::string>(
         "--timeout",
         [&options](const std::string& text) {
           const std::optional<int> ms = ParseNumber(text);
           // Both ends are allowed: 1 and kMaxReplyTimeoutMs pass, 0 does not. The throw comes
           // before the assignment, so a refused value leaves timeoutMs as it was.
           if (!ms || *ms < 1 || *ms > kMaxReplyTimeoutMs) {
             throw CLI::ValidationError("--timeout", Message(kStrCliBadTimeout, {text}));
           }
           options.timeoutMs = *ms;
         },
         Message(kStrCliHelpTimeout, {std::to_string(kDefaultReplyTimeoutMs)}))
      ->type_name("MS");
}

Result<KitBackend> ChooseKit(const KitOptions& options) {
  const std::optional<KitDescription> kit = DescribeKit(options.name);
  // Checked again because the validator sees only a name given with --kit, not one that options
  // held before or got in another way.
  if (!kit) return Failure{ExitCode::kUsage, Message(kStrCliNotOneOf, {options.name, KitChoices()})};
  switch (kit->kind) {
    case KitKind::kIowkit: return IowkitBackend();
    case KitKind::kSimulator: return SimulatorBackend();
    case KitKind::kLinux: return LinuxBackend(options);
    // The remaining kind is the replay, which needs the recording's file that DescribeKit took
    // from the name.
    default: return ReplayBackend(kit->recording, options.language);
  }
}

// A setup that cannot be read fails here, before any simulator exists; a simulator without a
// dongle is told later, through openFailure.
Result<KitBackend> SimulatorBackend() {
  sim::Setup setup;
  sim::SetupError error;
  if (!sim::SetupFromEnvironment(setup, error)) {
    return Failure{ExitCode::kNoDongle,
                   Message(kStrCliSimCannotStart, {sim::SetupErrorText(error, MessageLanguage())})};
  }
  KitBackend backend;
  auto simulator = std::make_shared<sim::Simulator>(std::move(setup));
  // Has to come before the move below, which leaves simulator empty. The backend then holds the
  // simulator as owner beside the functions taken from it.
  backend.functions = simulator->Kit();
  backend.owner = std::move(simulator);
  // The message is built when the failure is asked for, not when the backend is made.
  backend.openFailure = [] {
    return Failure{ExitCode::kNoDongle, Message(kStrCliSimNoDongle)};
  };
  return backend;
}

}  // namespace tkr::cli
