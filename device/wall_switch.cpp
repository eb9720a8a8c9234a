/*
 * Finds the wall switch by probing, then reads or writes its registers through request reports
 * sent with Transact. A read takes two transactions: SelectRegister sets the register, then a
 * request to the odd address fetches the bytes, so that order must stay. Blocks cross the bus in
 * device order and are converted only in WriteConfigBlock and ReadOutConfig.
 */
#include "device/wall_switch.h"

#include <algorithm>
#include <array>

#include "device/i2c_transport.h"
#include "device/transaction.h"

namespace tkr {
namespace {

constexpr std::uint8_t ReadForm(std::uint8_t address) { return address | 1; }

}  // namespace

std::uint8_t FindSwitch(const KitFunctions& kit, DongleHandle handle) {
  for (int n = 1; n <= kProbedAddressCount; ++n) {
    // Starting at n = 1 keeps 0 free to mean no switch; n = 127 gives 254, the last even value a
    // byte holds.
    const auto address = static_cast<std::uint8_t>(2 * n);
    if (ProbeSwitchAddress(kit, handle, address)) return address;
  }
  return 0;
}

int ReadSwitchType(const KitFunctions& kit, DongleHandle handle, std::uint8_t address) {
  if (SelectRegister(kit, handle, address, kTypeRegister) != kOk) return kShortRead;
  detail::Report report = detail::MakeReadRequest(GetReportSize(kit, handle), kTypeByteCount, ReadForm(address));
  if (detail::Transact(kit, handle, report, detail::kTypeRule) != kOk) return kShortRead;
  // Data skips the two header bytes, so index 3 is byte 5 of the report.
  return report.Data(kTypeByteCount)[kTypeByteIndex];
}

int ReadConfigBlock(const KitFunctions& kit, DongleHandle handle, std::uint8_t address, DeviceBlock& out) {
  if (SelectRegister(kit, handle, address, kConfigRegister) != kOk) return kShortWrite;
  detail::Report report = detail::MakeReadRequest(GetReportSize(kit, handle), kBlockSize, ReadForm(address));
  const int result = detail::Transact(kit, handle, report, detail::kBlockRule);
  if (result != kOk) return result;
  const auto data = report.Data(kBlockSize);
  std::copy(data.begin(), data.end(), out.begin());
  return kOk;
}

int WriteConfigBlock(const KitFunctions& kit, DongleHandle handle, std::uint8_t address, ConfigBlock block) {
  // The register index travels in the same transaction as the block.
  std::array<std::uint8_t, 1 + kBlockSize> data{kConfigRegister};
  const DeviceBlock device = ToDeviceOrder(block);
  std::copy(device.begin(), device.end(), data.begin() + 1);
  // With a 33-byte block, data holds 34 bytes and the address makes 35, so the flags byte is 0xC0
  // | 35 = 0xE3.
  detail::Report report = detail::MakeWriteReport(GetReportSize(kit, handle), address, data);
  return detail::Transact(kit, handle, report, detail::kBlockRule);
}

int ReadOutConfig(const KitFunctions& kit, DongleHandle handle, std::uint8_t address, ConfigBlock& block) {
  if (handle == nullptr || address == 0) return kNothingDone;
  DeviceBlock device{};
  const int result = ReadConfigBlock(kit, handle, address, device);
  if (result == kOk) block = ToKeySideOrder(device);
  return result;
}

}  // namespace tkr
