/*
 * Builds the request reports for I2C writes and reads, exchanges them with the dongle and turns
 * the way an exchange ended into a result code. One Report buffer serves both directions: Exchange
 * overwrites the request with the reply, so Status and Data speak of the reply only after
 * kReplied.
 */
#include "device/transaction.h"

#include <algorithm>

namespace tkr::detail {
namespace {

constexpr std::uint8_t kWriteReportId = 0x02;
constexpr std::uint8_t kReadReportId = 0x03;
constexpr std::uint8_t kStartCondition = 0x80;
constexpr std::uint8_t kStopCondition = 0x40;
constexpr std::size_t kHeaderSize = 2;  // report ID and flags/count or status
constexpr std::uint8_t kErrorBits = 0xC0;
constexpr std::uint8_t kCountBits = 0x3F;

}  // namespace

Report MakeWriteReport(std::uint32_t reportSize, std::uint8_t address, std::span<const std::uint8_t> data) {
  Report report;
  report.size = reportSize;
  const std::size_t count = 1 + data.size();  // the address byte counts too
  report.needed = static_cast<std::uint32_t>(kHeaderSize + count);
  if (report.needed > kMaxReportSize) return report;  // never sent: needed > size
  report.bytes[0] = kWriteReportId;
  // Flags and count share this byte: two data bytes make a count of 3, so it becomes 0xC3 and the
  // report needs 5 bytes.
  report.bytes[1] = static_cast<std::uint8_t>(kStartCondition | kStopCondition | count);
  report.bytes[2] = address;
  std::copy(data.begin(), data.end(), report.bytes.begin() + 3);
  return report;
}

Report MakeReadRequest(std::uint32_t reportSize, std::uint8_t count, std::uint8_t address) {
  Report report;
  report.size = reportSize;
  // The request alone takes 3 bytes, so a count of 0 still needs 3; a count of 6 needs 8 for its
  // reply.
  report.needed = std::max<std::uint32_t>(3, kHeaderSize + count);
  report.bytes[0] = kReadReportId;
  report.bytes[1] = count;
  report.bytes[2] = address;
  return report;
}

bool CanAnswer(std::span<const std::uint8_t> request, std::span<const std::uint8_t> reply) {
  if (request.size() < kHeaderSize || reply.size() < kHeaderSize) return true;  // nothing to tell by
  if (reply[0] != request[0]) return false;
  // The count is compared only for a read without error bits. A request for 6 bytes accepts status
  // 0x06, rejects 0x05 as another read's reply, and accepts 0x80 as a flagged failure.
  if (request[0] != kReadReportId || (reply[1] & kErrorBits) != 0) return true;
  return (reply[1] & kCountBits) == request[1];
}

Outcome Exchange(const KitFunctions& kit, DongleHandle handle, Report& report) {
  // A request the dongle's reports cannot carry (or no dongle at all) would
  // overrun the buffer or pass an empty exchange off as a success.
  if (handle == nullptr || report.size == 0 || report.needed > report.size) return Outcome::kNotSent;
  char* buffer = reinterpret_cast<char*>(report.bytes.data());
  if (kit.write(handle, kSpecialModePipe, buffer, report.size) != report.size) return Outcome::kShortWrite;
  // Cleared so that no byte of the request can be taken for part of the reply.
  report.bytes.fill(0);
  if (kit.read(handle, kSpecialModePipe, buffer, report.size) != report.size) return Outcome::kShortRead;
  return Outcome::kReplied;
}

int Evaluate(const StatusRule& rule, Outcome outcome, std::uint8_t status) {
  switch (outcome) {
    case Outcome::kNotSent:
    case Outcome::kShortWrite:
      return rule.shortWrite;
    case Outcome::kShortRead:
      return rule.shortRead;
    case Outcome::kReplied:
      break;
  }
  // The rule decides which bits count: status 0x40 is kOk under kSelectRule (0x80) but kI2cError
  // under kBlockRule (0xC0).
  return (status & rule.failureBits) != 0 ? rule.flagged : kOk;
}

}  // namespace tkr::detail
