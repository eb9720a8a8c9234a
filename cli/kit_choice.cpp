#include "cli/kit_choice.h"

#include <utility>
#include <vector>

#include <CLI/CLI.hpp>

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
  const std::vector<std::string> kits(kKitNames.begin(), kKitNames.end());
  const CLI::Validator replay(
      [](std::string& name) -> std::string {
        return name.rfind(kReplayPrefix, 0) == 0 && name.size() > kReplayPrefix.size() ? "" : "no replay:FILE";
      },
      "replay:FILE");
  app.add_option("--kit", options.name,
                 "kit for the dongle: iowkit (Windows' default, iowkit.dll beside tkr20.exe or in the system "
                 "folder), sim (the built-in simulator, set up by TKR_SIM_SETUP or TKR_SIM_CONFIG), linux (Linux's "
                 "default), replay:FILE (answers from a recording of --record)")
      ->check(CLI::IsMember(kits) | replay);
  app.add_option("--record", options.record,
                 "record every call into the kit (arguments, result, bytes both ways, duration) into FILE, as JSON "
                 "Lines (format in the README)")
      ->type_name("FILE");
  app.add_option("--dongle", options.dongle,
                 "with --kit linux, which of several dongles: its number in the list of tkr20 scan (from 1) or "
                 "its serial number")
      ->type_name("N|SERIAL");
  app.add_option("--timeout", options.timeoutMs,
                 "with --kit linux, how long to wait for each reply of the dongle, in milliseconds (default " +
                     std::to_string(kDefaultReplyTimeoutMs) + ")")
      ->type_name("MS")
      ->check(CLI::Range(1, 600000));
}

Result<KitBackend> ChooseKit(const KitOptions& options) {
  const std::string name = options.name.empty() ? std::string(DefaultKitName()) : options.name;
  if (name == "iowkit") return IowkitBackend();
  if (name == "sim") return SimulatorBackend();
  if (name == "linux") return LinuxBackend(options);
  if (name.rfind(kReplayPrefix, 0) == 0) {
    return ReplayBackend(name.substr(kReplayPrefix.size()), options.language);
  }
  return Failure{ExitCode::kUsage, "unknown kit '" + name + "': use --kit iowkit, sim, linux or replay:FILE"};
}

Result<KitBackend> SimulatorBackend() {
  sim::Setup setup;
  std::string error;
  if (!sim::SetupFromEnvironment(setup, error)) {
    return Failure{ExitCode::kNoDongle, "the simulator cannot start: " + error + "; correct TKR_SIM_CONFIG or TKR_SIM_SETUP"};
  }
  KitBackend backend;
  backend.owner = std::make_shared<sim::Simulator>(std::move(setup));
  backend.functions = sim::SimulatorKit();
  backend.openFailure = [] {
    return Failure{ExitCode::kNoDongle,
                   "the simulator has no dongle attached ('dongle absent' in its set-up); remove that statement"};
  };
  return backend;
}

}  // namespace tkr::cli
