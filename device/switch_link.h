// Connecting to the dongle and a TKR20 on its bus, the same way for the
// window and the console tool: the dongle opened and checked, I2C mode on,
// the switch found and its type checked, and a scan that types every device
// that answers. Each step says what went wrong as data; the front ends word
// it. The steps are separate so a front end can show progress between them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "device/kit.h"

namespace tkr {

enum class LinkProblem {
  kNone,
  kNoDongle,       // open gave no handle
  kWrongProduct,   // a dongle, but not the IO-Warrior56
  kModeFailed,     // the dongle took no I2C mode report
  kNoSwitch,       // nothing answered (at the address asked, or on the whole bus)
  kTypeUnreadable, // a device answered, its type read failed
  kNotTkr20,       // a device answered, of another type
};

struct LinkStep {
  LinkProblem problem = LinkProblem::kNone;
  std::uint32_t productId = 0;  // OpenLinkDongle: what the dongle said
  std::uint8_t address = 0;     // ConnectTkr20: the switch's address, once one answered
  int type = 0;                 // its type byte, or the failing read's result code
  explicit operator bool() const { return problem == LinkProblem::kNone; }
};

// Closes a handle still held, opens the dongle into `handle`, asks its
// product ID and, for the IO-Warrior56, switches I2C mode on.
LinkStep OpenLinkDongle(const KitFunctions& kit, DongleHandle& handle);

// The TKR20 at `address` (probed first), or without one the lowest address
// that answers: found there and of type 13.
LinkStep ConnectTkr20(const KitFunctions& kit, DongleHandle handle, std::optional<std::uint8_t> address = {});

// One device that answered a scan.
struct ScannedDevice {
  std::uint8_t address = 0;
  std::optional<int> type;  // nullopt: the type read failed
  int typeResult = 0;       // then its result code
};

struct ScanHooks {
  std::function<void(std::uint8_t address)> beforeProbe;
  // After a probe nobody answered: true ends the scan (the dongle failed).
  std::function<bool()> stopAfterSilence;
  // Each device found, in address order: true ends the scan.
  std::function<bool(const ScannedDevice& device)> found;
};

// Every even address from `first` to 254 probed, each device that answers
// typed.
void ScanBus(const KitFunctions& kit, DongleHandle handle, std::uint8_t first, const ScanHooks& hooks);

// Connecting takes the lowest address that answers, so a second TKR20 above
// it would go unnoticed: the rest of the bus is scanned for more. The TKR20
// at `address` first, then any others; `hooks` see the scan as ScanBus's.
std::vector<std::uint8_t> Tkr20sFrom(const KitFunctions& kit, DongleHandle handle, std::uint8_t address,
                                     const ScanHooks& hooks);

}  // namespace tkr
