// What a scan of the whole bus found, judged once (in the core) for tkr20
// scan and tkr20 doctor, so the two never tell a user different things
// about one bus.
#pragma once

#include <vector>

#include "cli/device_session.h"
#include "cli/exit_code.h"
#include "device/diagnosis.h"

namespace tkr::cli {

struct ScanVerdict {
  ExitCode code = ExitCode::kSuccess;
  unsigned text = 0;  // why, when code is not kSuccess
};

BusDevice BusDeviceOf(const ScanEntry& entry);
std::vector<BusDevice> BusDevicesOf(const std::vector<ScanEntry>& found);

bool IsTkr20(const ScanEntry& entry);

// Success when a TKR20 answers; otherwise an empty bus, a device that did
// not give its type (it may be the switch: the link failed), or only other
// devices.
ScanVerdict JudgeScan(const std::vector<ScanEntry>& found);

}  // namespace tkr::cli
