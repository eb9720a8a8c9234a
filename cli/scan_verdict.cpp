#include "cli/scan_verdict.h"

#include <algorithm>

#include "device/wall_switch.h"
#include "i18n/string_ids.h"

namespace tkr::cli {

bool IsTkr20(const ScanEntry& entry) { return entry.type == kSwitchTypeTkr20; }

ScanVerdict JudgeScan(const std::vector<ScanEntry>& found) {
  if (std::any_of(found.begin(), found.end(), IsTkr20)) return {};
  if (found.empty()) return {ExitCode::kNoSwitch, TextId<0>(kStrCliNoDeviceOnBus)};
  if (std::any_of(found.begin(), found.end(), [](const ScanEntry& entry) { return !entry.type; })) {
    return {ExitCode::kDeviceFailed, TextId<0>(kStrCliNoTkr20SomeUntyped)};
  }
  return {ExitCode::kNoSwitch, TextId<0>(kStrCliNoTkr20OnlyOthers)};
}

}  // namespace tkr::cli
