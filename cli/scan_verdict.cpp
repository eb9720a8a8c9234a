/*
 * Converts scan entries, one by one and in their order, to the core's bus devices.
 */
#include "cli/scan_verdict.h"

#include "device/diagnosis_link.h"

namespace tkr::cli {

BusDevice BusDeviceOf(const ScanEntry& entry) { return {entry.address, entry.type, entry.typeFailure}; }

std::vector<BusDevice> BusDevicesOf(const std::vector<ScanEntry>& found) {
  std::vector<BusDevice> devices;
  for (const ScanEntry& entry : found) devices.push_back(BusDeviceOf(entry));
  return devices;
}

// The tkr:: prefix selects the core's function of the same name, which holds the actual rule.
bool IsTkr20(const ScanEntry& entry) { return tkr::IsTkr20(BusDeviceOf(entry)); }

}  // namespace tkr::cli
