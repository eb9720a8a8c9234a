#include "cli/device_session.h"

#include <algorithm>

#include "cli/arguments.h"
#include "cli/messages.h"
#include "cli/step_failure.h"
#include "device/i2c_transport.h"
#include "device/wall_switch.h"
#include "i18n/string_ids.h"

namespace tkr::cli {

DeviceSession::DeviceSession(const KitBackend& backend, std::ostream* trace)
    : backend_(backend), observer_(backend.functions, trace) {}

DeviceSession::~DeviceSession() { CloseDongle(observer_.Kit(), handle_); }

Status DeviceSession::DeviceFault(const std::string& what) const {
  if (!backend_.deviceFault) return std::nullopt;
  const std::string step(StepName(observer_.Last().step));
  std::optional<Failure> fault = backend_.deviceFault(step);
  if (fault) {
    fault->message = Message(kStrCliOperationFailed, {what, fault->message});
    if (fault->step.empty() && observer_.Last().step != Step::kNone) fault->step = step;
  }
  return fault;
}

Failure DeviceSession::StepFailure(const std::string& what, int resultCode) const {
  if (Status fault = DeviceFault(what)) return *fault;
  Failure failure{ExitCode::kDeviceFailed,
                  Message(kStrCliStepFailed, {what, DescribeStepFailure(observer_.Last(), resultCode)})};
  if (observer_.Last().step != Step::kNone) failure.step = StepName(observer_.Last().step);
  return failure;
}

Status DeviceSession::OpenDongle() {
  const KitFunctions& kit = observer_.Kit();
  handle_ = kit.open();
  if (handle_ == nullptr) return backend_.openFailure();
  const std::uint32_t product = kit.productId(handle_);
  productId_ = product;
  if (product != kProductIoWarrior56) {
    return Failure{ExitCode::kNoDongle, Message(kStrCliWrongProduct, {FormatHex(product, 4)})};
  }
  if (EnableI2cMode(kit, handle_) != kModeReportSize) {
    const std::string what = Message(kStrCliWhatI2cMode);
    if (Status fault = DeviceFault(what)) return fault;
    return Failure{ExitCode::kDeviceFailed,
                   Message(kStrCliI2cModeFailed, {what, DescribeStepFailure(observer_.Last(), kShortWrite)}),
                   std::string(StepName(Step::kMode))};
  }
  return std::nullopt;
}

Status DeviceSession::ConnectSwitch(std::optional<std::uint8_t> address, SeveralSwitches several,
                                    std::ostream& warnings) {
  const KitFunctions& kit = observer_.Kit();
  // A TKR20 this session's scan has just typed needs no second look: a
  // recording then holds each transaction once, as the window makes it.
  if (address && scannedSwitches_.count(*address) != 0) {
    address_ = *address;
    return std::nullopt;
  }
  if (address) {
    if (!ProbeSwitchAddress(kit, handle_, *address)) {
      if (Status fault = DeviceFault(Message(kStrCliWhatProbe, {FormatAddress(*address)}))) return fault;
      return Failure{ExitCode::kNoSwitch, Message(kStrCliNoDeviceAt, {FormatAddress(*address)})};
    }
    address_ = *address;
  } else {
    address_ = FindSwitch(kit, handle_);
    if (address_ == 0) {
      if (Status fault = DeviceFault(Message(kStrCliWhatScan))) return fault;
      return Failure{ExitCode::kNoSwitch, Message(kStrCliNoDeviceOnBus)};
    }
  }
  const int type = ReadSwitchType(kit, handle_, address_);
  if (type < 0) return StepFailure(Message(kStrCliWhatType, {FormatAddress(address_)}), type);
  if (type != kSwitchTypeTkr20) {
    return Failure{ExitCode::kNoSwitch,
                   Message(kStrCliNotTkr20, {FormatAddress(address_), std::to_string(type)})};
  }
  if (address) return std::nullopt;
  return CheckNoOtherSwitch(several, warnings);
}

Status DeviceSession::CheckAlone(std::uint8_t address, SeveralSwitches several, std::ostream& warnings) {
  address_ = address;
  return CheckNoOtherSwitch(several, warnings);
}

// The window's choice was the lowest address that answers; a second TKR20
// above it would go unnoticed, so the rest of the bus is probed too.
Status DeviceSession::CheckNoOtherSwitch(SeveralSwitches several, std::ostream& warnings) {
  std::vector<std::uint8_t> switches{address_};
  for (const ScanEntry& entry : Scan(nullptr, static_cast<std::uint8_t>(address_ + 2))) {
    if (entry.type == kSwitchTypeTkr20) switches.push_back(entry.address);
  }
  if (Status fault = DeviceFault(Message(kStrCliWhatScan))) return fault;
  if (switches.size() < 2) return std::nullopt;
  if (several == SeveralSwitches::kRefuse) {
    return Failure{ExitCode::kUsage, Message(kStrCliSeveralSwitchesRefused, {AddressList(switches)})};
  }
  warnings << "tkr20: " << Message(kStrCliSeveralSwitchesLowest, {AddressList(switches), FormatAddress(address_)})
           << '\n';
  return std::nullopt;
}

std::vector<ScanEntry> DeviceSession::Scan(const std::function<void(std::uint8_t)>& progress, std::uint8_t first) {
  const KitFunctions& kit = observer_.Kit();
  std::vector<ScanEntry> found;
  for (int n = first / 2; n >= 1 && n <= kProbedAddressCount; ++n) {
    const auto address = static_cast<std::uint8_t>(2 * n);
    if (progress) progress(address);
    if (!ProbeSwitchAddress(kit, handle_, address)) {
      if (DeviceFault("")) break;
      continue;
    }
    ScanEntry entry;
    entry.address = address;
    const int type = ReadSwitchType(kit, handle_, address);
    if (type >= 0) {
      entry.type = type;
      if (type == kSwitchTypeTkr20) scannedSwitches_.insert(address);
    } else {
      entry.typeFailure = DescribeStepFailure(observer_.Last(), type);
    }
    found.push_back(entry);
    if (!entry.type && DeviceFault("")) break;
  }
  return found;
}

Result<ConfigBlock> DeviceSession::ReadBlock() {
  ConfigBlock block{};
  const int result = ReadOutConfig(observer_.Kit(), handle_, address_, block);
  if (result != kOk) return StepFailure(Message(kStrCliWhatRead, {FormatAddress(address_)}), result);
  return block;
}

Status DeviceSession::WriteBlock(const ConfigBlock& block) {
  const int result = WriteConfigBlock(observer_.Kit(), handle_, address_, block);
  if (result != kOk) return StepFailure(Message(kStrCliWhatWrite, {FormatAddress(address_)}), result);
  return std::nullopt;
}

}  // namespace tkr::cli
