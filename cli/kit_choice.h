// Which kit tkr20 talks to the dongle through: the vendor's iowkit.dll
// (Windows), the in-process simulator, or the kernel driver (Linux).
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "cli/exit_code.h"
#include "device/kit.h"

namespace CLI {
class App;
}  // namespace CLI

namespace tkr::cli {

inline constexpr std::array<std::string_view, 3> kKitNames = {"iowkit", "sim", "linux"};

struct KitOptions {
  std::string name;  // one of kKitNames; empty for the platform's default
};

// A kit table ready for use, with whatever it needs kept alive.
struct KitBackend {
  KitFunctions functions{};
  // Asked after open gave no handle: why, with exit code kNoDongle or
  // kNoPermission and what to do.
  std::function<Failure()> openFailure;
  std::shared_ptr<void> owner;  // the in-process simulator, for one
};

// The options that choose and tune the kit, common to every subcommand.
void AddKitOptions(CLI::App& app, KitOptions& options);

// "iowkit" on Windows, "linux" elsewhere.
std::string_view DefaultKitName();

// The backend named in options, or why it cannot be used (kNoDongle).
Result<KitBackend> ChooseKit(const KitOptions& options);

// The platform pieces behind ChooseKit.
Result<KitBackend> IowkitBackend();     // kit_iowkit_win.cpp; elsewhere a refusal
Result<KitBackend> SimulatorBackend();  // configured by the TKR_SIM_* variables

}  // namespace tkr::cli
