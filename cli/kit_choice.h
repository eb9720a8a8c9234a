// Which kit tkr20 talks to the dongle through: the vendor's iowkit.dll
// (Windows), the in-process simulator, or the kernel driver (Linux).
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/exit_code.h"
#include "device/dongle_fault.h"
#include "device/kit.h"
#include "device/kit_description.h"
#include "device/run_recording.h"
#include "i18n/text_table.h"

namespace CLI {
class App;
}  // namespace CLI

namespace tkr::cli {

inline constexpr int kMaxReplyTimeoutMs = 600000;

struct KitOptions {
  std::string name;  // as DescribeKit reads it; empty for the platform's default
  // The Linux kit's: which of several dongles (a number from 1 or a serial
  // number; empty: the only one), how long to wait for each reply, and where
  // to say how the dongle was found and opened (--trace).
  std::string dongle;
  int timeoutMs = kDefaultReplyTimeoutMs;
  std::function<void(std::string_view line)> trace;
  std::string record;  // --record FILE: every kit call goes there; empty: none
  UiLanguage language = UiLanguage::English;  // of the kits' own messages
};

// One dongle of those attached, as tkr20 scan lists them.
struct DongleListing {
  int number = 0;  // for --dongle
  std::string node;
  std::string serial;
};

// A kit table ready for use, with whatever it needs kept alive.
struct KitBackend {
  KitFunctions functions{};
  // Asked after open gave no handle: why, with exit code kNoDongle or
  // kNoPermission and what to do.
  std::function<Failure()> openFailure;
  // Asked after a transfer failed: the kit's own reason where it knows one
  // (no answer in time, unplugged), naming the operation; null for kits that
  // cannot tell.
  std::function<std::optional<Failure>(const std::string& operation)> deviceFault;
  // The dongles attached, where the kit can tell several apart; else null.
  std::function<std::vector<DongleListing>()> dongles;
  // The serial number of an open handle, and why the latest call failed,
  // where the kit can tell (for a recording); else null.
  std::function<std::string(DongleHandle)> serialOf;
  std::function<DongleFaultKind()> faultKind;
  // After the run: why it failed although each command step may have
  // succeeded (a replay that differs from its recording); else null.
  std::function<std::optional<Failure>()> verdict;
  std::shared_ptr<void> owner;  // the in-process simulator, for one
};

// The options that choose and tune the kit, common to every subcommand.
void AddKitOptions(CLI::App& app, KitOptions& options);

// "iowkit" on Windows, "linux" elsewhere.
inline std::string_view DefaultKitName() { return PlatformKitName(); }

// The backend named in options, or why it cannot be used (kNoDongle).
Result<KitBackend> ChooseKit(const KitOptions& options);

// The platform pieces behind ChooseKit.
Result<KitBackend> IowkitBackend();     // kit_iowkit_win.cpp; elsewhere a refusal
Result<KitBackend> SimulatorBackend();  // configured by the TKR_SIM_* variables
Result<KitBackend> LinuxBackend(const KitOptions& options);  // kit_linux.cpp; elsewhere a refusal
Result<KitBackend> ReplayBackend(const std::string& file, UiLanguage language);  // kit_recording.cpp

// The recording of --record, or why its file cannot be made.
Result<std::unique_ptr<RunRecording>> OpenRunRecording(const std::string& file, UiLanguage language);

// `backend` with every call recorded into `recording`; the header names `kitName`.
KitBackend RecordedBackend(KitBackend backend, RunRecording& recording, const std::string& kitName);

}  // namespace tkr::cli
