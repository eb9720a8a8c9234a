// One I2C transaction: a request report and its reply, and the rule by which
// an operation turns what happened into its result code. Internal to device/.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "device/i2c_transport.h"
#include "device/result_codes.h"

namespace tkr::detail {

struct Report {
  std::array<std::uint8_t, kMaxReportSize> bytes{};
  std::uint32_t size = 0;    // the dongle's report size; 0 when none is known
  std::uint32_t needed = 0;  // bytes the request and its reply must fit in
  std::uint8_t Status() const { return bytes[1]; }
  std::span<const std::uint8_t> Data(std::size_t count) const { return {bytes.data() + 2, count}; }
};

// 0x02, start + stop + byte count, address, data...
Report MakeWriteReport(std::uint32_t reportSize, std::uint8_t address, std::span<const std::uint8_t> data);
// 0x03, count, address; the reply carries count bytes from offset 2.
Report MakeReadRequest(std::uint32_t reportSize, std::uint8_t count, std::uint8_t address);

// Whether reply can be the dongle's answer to request: it carries the
// request's report ID and, for a read that raised no error bit, the count
// asked for. One that cannot is left over from an earlier request.
bool CanAnswer(std::span<const std::uint8_t> request, std::span<const std::uint8_t> reply);

enum class Outcome { kNotSent, kShortWrite, kShortRead, kReplied };

// Writes the report, clears it, reads the reply into it. A report that does not
// fit the report size is not sent at all.
Outcome Exchange(const KitFunctions& kit, DongleHandle handle, Report& report);

// Result code of an operation for each way a transaction can end.
struct StatusRule {
  int shortWrite;           // also when the report could not be sent
  int shortRead;
  std::uint8_t failureBits; // status bits that count as failure
  int flagged;              // code when one of them is set
};

inline constexpr StatusRule kSelectRule{kShortWrite, kShortRead, 0x80, kI2cError};
inline constexpr StatusRule kBlockRule{kShortWrite, kShortRead, 0xC0, kI2cError};
inline constexpr StatusRule kTypeRule{kShortRead, kShortRead, 0xC0, kShortRead};

int Evaluate(const StatusRule& rule, Outcome outcome, std::uint8_t status);

inline int Transact(const KitFunctions& kit, DongleHandle handle, Report& report, const StatusRule& rule) {
  const Outcome outcome = Exchange(kit, handle, report);
  return Evaluate(rule, outcome, report.Status());
}

}  // namespace tkr::detail
