// What a scan of the whole bus found, judged once for tkr20 scan and tkr20
// doctor, so the two never tell a user different things about one bus.
#pragma once

#include <optional>
#include <vector>

#include "cli/device_session.h"
#include "cli/exit_code.h"
#include "i18n/text_id.h"

namespace tkr::cli {

struct ScanVerdict {
  ExitCode code = ExitCode::kSuccess;
  std::optional<TextId<0>> text;  // why, when code is not kSuccess
};

bool IsTkr20(const ScanEntry& entry);

// Success when a TKR20 answers; otherwise an empty bus, a device that did
// not give its type (it may be the switch: the link failed), or only other
// devices.
ScanVerdict JudgeScan(const std::vector<ScanEntry>& found);

}  // namespace tkr::cli
