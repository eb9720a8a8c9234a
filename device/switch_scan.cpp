// The scans of device/switch_link.h, apart from the connect: the window
// connects without them, and its executable stays without their code.
#include "device/i2c_transport.h"
#include "device/switch_link.h"
#include "device/wall_switch.h"

namespace tkr {

void ScanBus(const KitFunctions& kit, DongleHandle handle, std::uint8_t first, const ScanHooks& hooks) {
  // Counts in half addresses: a `first` of 2 starts at n = 1, and n = 127 gives the last address,
  // 254. A `first` of 0 gives n = 0, so nothing is probed.
  for (int n = first / 2; n >= 1 && n <= kProbedAddressCount; ++n) {
    const auto address = static_cast<std::uint8_t>(2 * n);
    if (hooks.beforeProbe) hooks.beforeProbe(address);
    if (!ProbeSwitchAddress(kit, handle, address)) {
      if (hooks.stopAfterSilence && hooks.stopAfterSilence()) return;
      continue;
    }
    ScannedDevice device;
    device.address = address;
    const int type = ReadSwitchType(kit, handle, address);
    if (type >= 0) {
      device.type = type;
    } else {
      device.typeResult = type;
    }
    if (hooks.found && hooks.found(device)) return;
  }
}

std::vector<std::uint8_t> Tkr20sFrom(const KitFunctions& kit, DongleHandle handle, std::uint8_t address,
                                     const ScanHooks& hooks) {
  // The starting address is listed without being probed or typed again; the caller has to know it
  // is a TKR20.
  std::vector<std::uint8_t> switches{address};
  ScanHooks collecting = hooks;
  collecting.found = [&switches, &hooks](const ScannedDevice& device) {
    // A failed type read leaves nullopt, which equals no number, so that device is not listed but
    // still reaches the caller's hook.
    if (device.type == kSwitchTypeTkr20) switches.push_back(device.address);
    return hooks.found && hooks.found(device);
  };
  // For address 254 the sum 256 wraps to 0, which ends the scan before its first probe.
  ScanBus(kit, handle, static_cast<std::uint8_t>(address + 2), collecting);
  return switches;
}

}  // namespace tkr
