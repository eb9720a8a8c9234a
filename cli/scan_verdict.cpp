#include "cli/scan_verdict.h"

#include "cli/problem_failure.h"
#include "device/diagnosis_link.h"

namespace tkr::cli {

BusDevice BusDeviceOf(const ScanEntry& entry) { return {entry.address, entry.type, entry.typeFailure}; }

std::vector<BusDevice> BusDevicesOf(const std::vector<ScanEntry>& found) {
  std::vector<BusDevice> devices;
  for (const ScanEntry& entry : found) devices.push_back(BusDeviceOf(entry));
  return devices;
}

bool IsTkr20(const ScanEntry& entry) { return tkr::IsTkr20(BusDeviceOf(entry)); }

ScanVerdict JudgeScan(const std::vector<ScanEntry>& found) {
  const std::optional<Problem> problem = JudgeBus(BusDevicesOf(found));
  if (!problem) return {};
  return {ExitCodeOf(problem->kind), problem->text};
}

}  // namespace tkr::cli
