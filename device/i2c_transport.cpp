/*
 * Builds the dongle's reports and hands them to the detail functions, which write them and read
 * the reply through the kit table. EnableI2cMode writes to the kit directly, as it expects no
 * reply. The report size is worked out anew from the product ID for each transaction.
 */
#include "device/i2c_transport.h"

#include <array>

#include "device/result_codes.h"
#include "device/transaction.h"

namespace tkr {
namespace {

constexpr std::uint8_t kModeReportId = 0x01;
constexpr std::uint8_t kModeOn = 0x01;
constexpr std::uint8_t kProbeByteCount = 2;
constexpr std::uint8_t kProbeAnswer = 0x02;  // no error bits, two bytes read

}  // namespace

int GetReportSize(const KitFunctions& kit, DongleHandle handle) {
  if (handle == nullptr) return 0;
  return ReportSizeOfProduct(kit.productId(handle));
}

std::uint32_t EnableI2cMode(const KitFunctions& kit, DongleHandle handle) {
  if (handle == nullptr) return 0;
  std::array<char, kModeReportSize> report{};  // byte 2 = 0: default bus settings
  report[0] = kModeReportId;
  report[1] = kModeOn;
  return kit.write(handle, kSpecialModePipe, report.data(), kModeReportSize);
}

int SelectRegister(const KitFunctions& kit, DongleHandle handle, std::uint8_t address, std::uint8_t reg) {
  const std::array<std::uint8_t, 1> data{reg};
  detail::Report report = detail::MakeWriteReport(GetReportSize(kit, handle), address, data);
  return detail::Transact(kit, handle, report, detail::kSelectRule);
}

bool ProbeSwitchAddress(const KitFunctions& kit, DongleHandle handle, std::uint8_t address) {
  detail::Report report = detail::MakeReadRequest(GetReportSize(kit, handle), kProbeByteCount, address);
  // After the exchange the report holds the reply. Status 0x01 would be a short read and 0x82 an
  // error, and both fail the exact comparison.
  return detail::Exchange(kit, handle, report) == detail::Outcome::kReplied && report.Status() == kProbeAnswer;
}

void CloseDongle(const KitFunctions& kit, DongleHandle& handle) {
  if (handle == nullptr) return;
  kit.close(handle);
  handle = nullptr;
}

}  // namespace tkr
