// The dongle and the wall switch as tkr20 uses them, through the same device
// functions as the window: open and check the dongle, switch on I2C, find the
// switch and check its type, read and write the block. Every failure comes
// back as a Failure whose message names the address and the step.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <vector>

#include "block/config_block.h"
#include "cli/exit_code.h"
#include "cli/kit_choice.h"
#include "device/diagnosis.h"
#include "device/kit_observer.h"
#include "device/switch_link.h"

namespace tkr::cli {

using Status = std::optional<Failure>;  // nullopt: success

// More than one TKR20 answers and no --address names one: reading takes the
// lowest, as the window does, and says so; writing refuses to guess.
enum class SeveralSwitches { kWarnTakeLowest, kRefuse };

class DeviceSession {
 public:
  // trace: where every report goes in hex, or null.
  DeviceSession(const KitBackend& backend, std::ostream* trace);
  ~DeviceSession();  // closes the dongle
  DeviceSession(const DeviceSession&) = delete;
  DeviceSession& operator=(const DeviceSession&) = delete;

  // Open, product ID 0x1503, I2C mode on.
  Status OpenDongle();
  // The switch at `address`, or else the lowest address that answers, as the
  // window connects; either must be of type 13. Without an address the rest
  // of the bus is probed too, so a second TKR20 is noticed: `several` says
  // what then, and a warning goes to `warnings`. A TKR20 that Scan found
  // in this session is taken as it was found.
  Status ConnectSwitch(std::optional<std::uint8_t> address, SeveralSwitches several, std::ostream& warnings);
  // The TKR20 at `address`, which the caller found as the lowest that
  // answers: the rest of the bus is probed for a second one, as above.
  Status CheckAlone(std::uint8_t address, SeveralSwitches several, std::ostream& warnings);

  // Every even address from `first` to 254; progress(address) before each
  // probe. Stops early when the kit reports a device fault (see DeviceFault).
  std::vector<BusDevice> Scan(const std::function<void(std::uint8_t)>& progress, std::uint8_t first = 2);

  Result<ConfigBlock> ReadBlock();
  Status WriteBlock(const ConfigBlock& block);

  std::uint8_t SwitchAddress() const { return address_; }
  // The dongle's product ID, once OpenDongle asked for it.
  std::uint32_t ProductId() const { return productId_; }
  // How long each transaction took, in microseconds (see KitObserver).
  const std::vector<std::int64_t>& TransactionMicros() const { return observer_.TransactionMicros(); }
  // The kit (traced when --trace is on) and the open dongle, for the
  // provisioning core, which drives the switch itself.
  const KitFunctions& Kit() const { return observer_.Kit(); }
  DongleHandle Handle() const { return handle_; }

  // The kit's own reason why the latest transfer failed (no answer in time,
  // unplugged), as a failure of `what`; nullopt when it gives none.
  Status DeviceFault(const std::string& what) const;

 private:
  Failure StepFailure(const std::string& what, int resultCode) const;
  Status CheckNoOtherSwitch(SeveralSwitches several, std::ostream& warnings);
  // A scan's hooks: each device found goes into `found`, worded; a device
  // fault ends the scan.
  ScanHooks ScanInto(const std::function<void(std::uint8_t)>& progress, std::vector<BusDevice>& found);

  const KitBackend& backend_;
  KitObserver observer_;
  DongleHandle handle_ = nullptr;
  std::uint8_t address_ = 0;
  std::uint32_t productId_ = 0;
  std::set<std::uint8_t> scannedSwitches_;  // the TKR20 that Scan found
};

}  // namespace tkr::cli
