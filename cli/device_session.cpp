/*
 * Runs one dongle and one wall switch through the kit functions that observer_ wraps. OpenDongle
 * must come first, since the other operations use handle_; ConnectSwitch or CheckAlone then sets
 * address_, which ReadBlock and WriteBlock use. The observer remembers the latest step, and error
 * texts are built from it, so a failure has to be worded before the next transfer. Where a
 * transfer fails, the kit's own reason from DeviceFault is preferred to the general text.
 */
#include "cli/device_session.h"

#include <algorithm>

#include "cli/arguments.h"
#include "cli/messages.h"
#include "device/hex_text.h"
#include "device/i2c_transport.h"
#include "device/step_failure.h"
#include "device/wall_switch.h"
#include "i18n/string_ids.h"

namespace tkr::cli {

// The backend is held by reference and must outlive the session.
DeviceSession::DeviceSession(const KitBackend& backend, std::ostream* trace)
    : backend_(backend), observer_(backend.functions, trace) {}

// Also runs when OpenDongle failed or was never called, so handle_ may still be null here.
DeviceSession::~DeviceSession() { CloseDongle(observer_.Kit(), handle_); }

Status DeviceSession::DeviceFault(const std::string& what) const {
  if (!backend_.deviceFault) return std::nullopt;
  const std::string step(StepName(observer_.Last().step));
  std::optional<Failure> fault = backend_.deviceFault(step);
  if (fault) {
    fault->message = Message(kStrCliOperationFailed, {what, fault->message});
    // A step named by the backend is kept; the observer's step only fills a gap, and kNone is not
    // reported as a step.
    if (fault->step.empty() && observer_.Last().step != Step::kNone) fault->step = step;
  }
  return fault;
}

// The kit's reason comes first because it names the cause, such as an unplugged dongle, where the
// result code shows only the symptom.
Failure DeviceSession::StepFailure(const std::string& what, int resultCode) const {
  if (Status fault = DeviceFault(what)) return *fault;
  Failure failure{ExitCode::kDeviceFailed,
                  Message(kStrCliStepFailed, {what, DescribeStepFailure(observer_.Last(), resultCode, MessageLanguage())})};
  if (observer_.Last().step != Step::kNone) failure.step = StepName(observer_.Last().step);
  return failure;
}

Status DeviceSession::OpenDongle() {
  const LinkStep opened = OpenLinkDongle(observer_.Kit(), handle_);
  // Stored before the outcome is examined, so ProductId() also answers for a dongle refused as the
  // wrong product.
  productId_ = opened.productId;
  switch (opened.problem) {
    case LinkProblem::kNone:
      return std::nullopt;
    case LinkProblem::kNoDongle:
      return backend_.openFailure();
    case LinkProblem::kWrongProduct:
      return Failure{ExitCode::kNoDongle, Message(kStrCliWrongProduct, {HexNumber(opened.productId, 4)})};
    default: {  // the I2C mode report was refused
      const std::string what = Message(kStrCliWhatI2cMode);
      if (Status fault = DeviceFault(what)) return fault;
      return Failure{ExitCode::kDeviceFailed,
                     Message(kStrCliI2cModeFailed, {what, DescribeStepFailure(observer_.Last(), kShortWrite, MessageLanguage())}),
                     std::string(StepName(Step::kMode))};
    }
  }
}

Status DeviceSession::ConnectSwitch(std::optional<std::uint8_t> address, SeveralSwitches several,
                                    std::ostream& warnings) {
  // A TKR20 this session's scan has just typed needs no second look: a
  // recording then holds each transaction once, as the window makes it.
  if (address && scannedSwitches_.count(*address) != 0) {
    // Covers switches typed by any scan of this session, including the one in CheckNoOtherSwitch.
    // Nothing is sent to the bus here.
    address_ = *address;
    return std::nullopt;
  }
  const LinkStep connected = ConnectTkr20(observer_.Kit(), handle_, address);
  // Stored even when connecting failed, because the messages below name this address.
  address_ = connected.address;
  switch (connected.problem) {
    case LinkProblem::kNone:
      break;
    case LinkProblem::kNoSwitch:
      // A dead dongle looks just like a silent bus, so DeviceFault is asked before the switch is
      // reported missing.
      if (address) {
        if (Status fault = DeviceFault(Message(kStrCliWhatProbe, {FormatAddress(*address)}))) return fault;
        return Failure{ExitCode::kNoSwitch, Message(kStrCliNoDeviceAt, {FormatAddress(*address)})};
      }
      if (Status fault = DeviceFault(Message(kStrCliWhatScan))) return fault;
      return Failure{ExitCode::kNoSwitch, Message(kStrCliNoDeviceOnBus)};
    case LinkProblem::kTypeUnreadable:
      // Here `type` holds the result code of the failed read; in the default case below it is the
      // type number that was read.
      return StepFailure(Message(kStrCliWhatType, {FormatAddress(address_)}), connected.type);
    default:  // another type
      return Failure{ExitCode::kNoSwitch,
                     Message(kStrCliNotTkr20, {FormatAddress(address_), std::to_string(connected.type)})};
  }
  // A named address is unambiguous, so the rest of the bus is not probed and `several` has no
  // effect.
  if (address) return std::nullopt;
  return CheckNoOtherSwitch(several, warnings);
}

// address_ must be set first: the check starts its scan there and names it in the warning.
Status DeviceSession::CheckAlone(std::uint8_t address, SeveralSwitches several, std::ostream& warnings) {
  address_ = address;
  return CheckNoOtherSwitch(several, warnings);
}

Status DeviceSession::CheckNoOtherSwitch(SeveralSwitches several, std::ostream& warnings) {
  std::vector<BusDevice> seen;
  const std::vector<std::uint8_t> switches = Tkr20sFrom(observer_.Kit(), handle_, address_, ScanInto(nullptr, seen));
  // Must precede the count: a fault ends the scan early, and the short list would pass for a lone
  // switch.
  if (Status fault = DeviceFault(Message(kStrCliWhatScan))) return fault;
  // The connected switch counts as well: with switches at 2 and 6 the list has two entries, and
  // `several` decides.
  if (switches.size() < 2) return std::nullopt;
  if (several == SeveralSwitches::kRefuse) {
    return Failure{ExitCode::kUsage, Message(kStrCliSeveralSwitchesRefused, {AddressList(switches)})};
  }
  warnings << "tkr20: " << Message(kStrCliSeveralSwitchesLowest, {AddressList(switches), FormatAddress(address_)})
           << '\n';
  return std::nullopt;
}

// A scan cut short by a fault returns what it had found so far, with no error; the caller has to
// ask DeviceFault to tell it from a full one.
std::vector<BusDevice> DeviceSession::Scan(const std::function<void(std::uint8_t)>& progress, std::uint8_t first) {
  std::vector<BusDevice> found;
  ScanBus(observer_.Kit(), handle_, first, ScanInto(progress, found));
  return found;
}

// The hooks hold `this` and `found` by reference, so they may be used only while both exist.
ScanHooks DeviceSession::ScanInto(const std::function<void(std::uint8_t)>& progress, std::vector<BusDevice>& found) {
  ScanHooks hooks;
  hooks.beforeProbe = progress;
  // Silence is normal at an unused address, so only a device fault stops the scan. The empty text
  // is enough, as the message is thrown away.
  hooks.stopAfterSilence = [this] { return DeviceFault("").has_value(); };
  hooks.found = [this, &found](const ScannedDevice& device) {
    BusDevice entry{device.address, device.type, {}};
    if (device.type == kSwitchTypeTkr20) scannedSwitches_.insert(device.address);
    // Worded now, while the observer still holds the failed read.
    if (!device.type) entry.typeFailure = DescribeStepFailure(observer_.Last(), device.typeResult, MessageLanguage());
    found.push_back(entry);
    // True ends the scan. A type that was read proves the transfer worked, so a fault is looked
    // for only when it is missing.
    return !entry.type && DeviceFault("");
  };
  return hooks;
}

// On failure the local block is dropped, so a partly read one never reaches the caller.
Result<ConfigBlock> DeviceSession::ReadBlock() {
  ConfigBlock block{};
  const int result = ReadOutConfig(observer_.Kit(), handle_, address_, block);
  if (result != kOk) return StepFailure(Message(kStrCliWhatRead, {FormatAddress(address_)}), result);
  return block;
}

// Success means the transfers were accepted; nothing is read back here, which is left to the
// caller.
Status DeviceSession::WriteBlock(const ConfigBlock& block) {
  const int result = WriteConfigBlock(observer_.Kit(), handle_, address_, block);
  if (result != kOk) return StepFailure(Message(kStrCliWhatWrite, {FormatAddress(address_)}), result);
  return std::nullopt;
}

}  // namespace tkr::cli
