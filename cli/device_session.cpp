#include "cli/device_session.h"

#include "cli/arguments.h"
#include "cli/step_failure.h"
#include "device/i2c_transport.h"
#include "device/wall_switch.h"

namespace tkr::cli {
namespace {

constexpr const char* kCheckSwitch = "check the wall switch's cable and power, then run the command again";
constexpr const char* kListDevices = "tkr20 scan lists the devices; name the switch with --address";

}  // namespace

DeviceSession::DeviceSession(const KitBackend& backend, std::ostream* trace)
    : backend_(backend), observer_(backend.functions, trace) {}

DeviceSession::~DeviceSession() { CloseDongle(observer_.Kit(), handle_); }

Status DeviceSession::DeviceFault(const std::string& what) const {
  if (!backend_.deviceFault) return std::nullopt;
  std::optional<Failure> fault = backend_.deviceFault(std::string(StepName(observer_.Last().step)));
  if (fault) fault->message = what + " failed: " + fault->message;
  return fault;
}

Failure DeviceSession::StepFailure(const std::string& what, int resultCode) const {
  if (Status fault = DeviceFault(what)) return *fault;
  return Failure{ExitCode::kDeviceFailed,
                 what + " failed at " + DescribeStepFailure(observer_.Last(), resultCode) + "; " + kCheckSwitch};
}

Status DeviceSession::OpenDongle() {
  const KitFunctions& kit = observer_.Kit();
  handle_ = kit.open();
  if (handle_ == nullptr) return backend_.openFailure();
  const std::uint32_t product = kit.productId(handle_);
  productId_ = product;
  if (product != kProductIoWarrior56) {
    return Failure{ExitCode::kNoDongle, "the dongle has product ID " + FormatHex(product, 4) +
                                            ", not 0x1503 (IO-Warrior56); plug in the TKR20's IO-Warrior56 dongle"};
  }
  if (EnableI2cMode(kit, handle_) != kModeReportSize) {
    if (Status fault = DeviceFault("switching the dongle to I2C")) return fault;
    return Failure{ExitCode::kDeviceFailed,
                   "switching the dongle to I2C failed at " + DescribeStepFailure(observer_.Last(), kShortWrite) +
                       "; unplug the dongle, plug it in again and run the command again"};
  }
  return std::nullopt;
}

Status DeviceSession::ConnectSwitch(std::optional<std::uint8_t> address) {
  const KitFunctions& kit = observer_.Kit();
  if (address) {
    if (!ProbeSwitchAddress(kit, handle_, *address)) {
      if (Status fault = DeviceFault("probing address " + FormatAddress(*address))) return fault;
      return Failure{ExitCode::kNoSwitch,
                     "no device answers at address " + FormatAddress(*address) + "; " + kListDevices};
    }
    address_ = *address;
  } else {
    address_ = FindSwitch(kit, handle_);
    if (address_ == 0) {
      if (Status fault = DeviceFault("scanning the I2C bus")) return fault;
      return Failure{ExitCode::kNoSwitch,
                     "no device answers on the I2C bus (even addresses 0x02 to 0xFE probed); " +
                         std::string(kCheckSwitch)};
    }
  }
  const int type = ReadSwitchType(kit, handle_, address_);
  if (type < 0) return StepFailure("reading the type of the device at " + FormatAddress(address_), type);
  if (type != kSwitchTypeTkr20) {
    return Failure{ExitCode::kNoSwitch, "the device at " + FormatAddress(address_) + " is of type " +
                                            std::to_string(type) + ", not a TKR20 (type 13); " + kListDevices};
  }
  return std::nullopt;
}

Status DeviceSession::Connect(std::optional<std::uint8_t> address) {
  if (Status failure = OpenDongle()) return failure;
  return ConnectSwitch(address);
}

std::vector<ScanEntry> DeviceSession::Scan(const std::function<void(std::uint8_t)>& progress) {
  const KitFunctions& kit = observer_.Kit();
  std::vector<ScanEntry> found;
  for (int n = 1; n <= kProbedAddressCount; ++n) {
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
  if (result != kOk) return StepFailure("reading the configuration of the switch at " + FormatAddress(address_), result);
  return block;
}

Status DeviceSession::WriteBlock(const ConfigBlock& block) {
  const int result = WriteConfigBlock(observer_.Kit(), handle_, address_, block);
  if (result != kOk) return StepFailure("writing the configuration to the switch at " + FormatAddress(address_), result);
  return std::nullopt;
}

}  // namespace tkr::cli
