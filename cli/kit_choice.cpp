#include "cli/kit_choice.h"

#include <utility>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/arguments.h"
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

void AddKitOptions(CLI::App& app, KitOptions& options) {
  app.add_option("--kit", options.name, Message(kStrCliHelpKit))
      ->check(OneOf({kKitNames.begin(), kKitNames.end()}))
      ->type_name("iowkit|sim|linux");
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
  return Failure{ExitCode::kUsage, Message(kStrCliNotOneOf, {name, "iowkit, sim, linux"})};
}

Result<KitBackend> SimulatorBackend() {
  sim::Setup setup;
  std::string error;
  if (!sim::SetupFromEnvironment(setup, error)) {
    return Failure{ExitCode::kNoDongle, Message(kStrCliSimCannotStart, {error})};
  }
  KitBackend backend;
  backend.owner = std::make_shared<sim::Simulator>(std::move(setup));
  backend.functions = sim::SimulatorKit();
  backend.openFailure = [] {
    return Failure{ExitCode::kNoDongle, Message(kStrCliSimNoDongle)};
  };
  return backend;
}

}  // namespace tkr::cli
