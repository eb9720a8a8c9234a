#include "cli/kit_choice.h"

#include <algorithm>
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

std::string_view DefaultKitName() {
#ifdef _WIN32
  return "iowkit";
#else
  return "linux";
#endif
}

namespace {

// The kits --kit takes, as a refusal lists them, in the tool's language.
std::string KitChoices() { return PlaceholdersIn(MessageLanguage(), "iowkit, sim, linux, replay:FILE"); }

}  // namespace

void AddKitOptions(CLI::App& app, KitOptions& options) {
  // A kit's name, or replay: with the recording's file.
  const CLI::Validator kitName(
      [](std::string& name) -> std::string {
        if (name.rfind(kReplayPrefix, 0) == 0 && name.size() > kReplayPrefix.size()) return "";
        if (std::find(kKitNames.begin(), kKitNames.end(), name) != kKitNames.end()) return "";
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
           if (!ms || *ms < 1 || *ms > kMaxReplyTimeoutMs) {
             throw CLI::ValidationError("--timeout", Message(kStrCliBadTimeout, {text}));
           }
           options.timeoutMs = *ms;
         },
         Message(kStrCliHelpTimeout, {std::to_string(kDefaultReplyTimeoutMs)}))
      ->type_name("MS");
}

Result<KitBackend> ChooseKit(const KitOptions& options) {
  const std::string name = options.name.empty() ? std::string(DefaultKitName()) : options.name;
  if (name == "iowkit") return IowkitBackend();
  if (name == "sim") return SimulatorBackend();
  if (name == "linux") return LinuxBackend(options);
  if (name.rfind(kReplayPrefix, 0) == 0) {
    return ReplayBackend(name.substr(kReplayPrefix.size()), options.language);
  }
  return Failure{ExitCode::kUsage, Message(kStrCliNotOneOf, {name, KitChoices()})};
}

Result<KitBackend> SimulatorBackend() {
  sim::Setup setup;
  sim::SetupError error;
  if (!sim::SetupFromEnvironment(setup, error)) {
    return Failure{ExitCode::kNoDongle,
                   Message(kStrCliSimCannotStart, {sim::SetupErrorText(error, MessageLanguage())})};
  }
  KitBackend backend;
  auto simulator = std::make_shared<sim::Simulator>(std::move(setup));
  backend.functions = simulator->Kit();
  backend.owner = std::move(simulator);
  backend.openFailure = [] {
    return Failure{ExitCode::kNoDongle, Message(kStrCliSimNoDongle)};
  };
  return backend;
}

}  // namespace tkr::cli
