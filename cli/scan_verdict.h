// The console's scan entries as the core's bus devices, which the core's
// JudgeBus judges once for tkr20 scan and tkr20 doctor, so the two never
// tell a user different things about one bus.
#pragma once

#include <vector>

#include "cli/device_session.h"
#include "device/diagnosis.h"

namespace tkr::cli {

BusDevice BusDeviceOf(const ScanEntry& entry);
std::vector<BusDevice> BusDevicesOf(const std::vector<ScanEntry>& found);

bool IsTkr20(const ScanEntry& entry);

}  // namespace tkr::cli
