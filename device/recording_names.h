// The names a recording gives the kit's functions and the faults, shared by
// the writing of its lines and their reading.
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "device/recording.h"

namespace tkr::recording_names {

inline constexpr std::array<std::pair<KitCall, std::string_view>, 5> kCallNames = {{
    {KitCall::kOpen, "open"},
    {KitCall::kClose, "close"},
    {KitCall::kProductId, "productId"},
    {KitCall::kWrite, "write"},
    {KitCall::kRead, "read"},
}};

inline constexpr std::array<std::pair<DongleFaultKind, std::string_view>, 12> kFaultNames = {{
    {DongleFaultKind::kNone, ""},
    {DongleFaultKind::kNoDongle, "no-dongle"},
    {DongleFaultKind::kNoDriver, "no-driver"},
    {DongleFaultKind::kNoPermission, "no-permission"},
    {DongleFaultKind::kBusy, "busy"},
    {DongleFaultKind::kSeveralDongles, "several-dongles"},
    {DongleFaultKind::kNoSuchDongle, "no-such-dongle"},
    {DongleFaultKind::kWrongInterface, "wrong-interface"},
    {DongleFaultKind::kOpenFailed, "open-failed"},
    {DongleFaultKind::kTimeout, "timeout"},
    {DongleFaultKind::kUnplugged, "unplugged"},
    {DongleFaultKind::kTransferFailed, "transfer-failed"},
}};

inline constexpr bool HasBytes(KitCall call) { return call == KitCall::kWrite || call == KitCall::kRead; }

}  // namespace tkr::recording_names
