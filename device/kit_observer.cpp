#include "device/kit_observer.h"

#include <algorithm>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include "device/hex_text.h"
#include "device/kit_forwarding.h"

namespace tkr {
namespace {

constexpr std::uint8_t kModeReportId = 0x01;
constexpr std::uint8_t kWriteReportId = 0x02;
constexpr std::uint8_t kReadReportId = 0x03;
constexpr std::uint8_t kCountBits = 0x3F;
constexpr std::uint8_t kSelectCount = 2;  // address and register
constexpr std::uint8_t kProbeCount = 2;

}  // namespace

Step StepOfRequest(const std::uint8_t* report, std::uint32_t length) {
  if (length < 3) return Step::kNone;
  switch (report[0]) {
    case kModeReportId: return Step::kMode;
    case kWriteReportId: return (report[1] & kCountBits) == kSelectCount ? Step::kSelect : Step::kWrite;
    case kReadReportId: return report[1] == kProbeCount && (report[2] & 1) == 0 ? Step::kProbe : Step::kRead;
    default: return Step::kNone;
  }
}

KitObserver::KitObserver(const KitFunctions& inner, TraceLine trace)
    : inner_(inner), trace_(std::move(trace)), kit_(KitOf(*this)) {}

std::uint32_t KitObserver::Write(DongleHandle handle, std::uint32_t pipe, char* buffer, std::uint32_t length) {
  last_ = StepRecord{};
  last_.step = StepOfRequest(reinterpret_cast<const std::uint8_t*>(buffer), length);
  last_.writeLength = length;
  requestStart_ = std::chrono::steady_clock::now();
  last_.written = inner_.write(handle, pipe, buffer, length);
  Trace("write", buffer, length, last_.written);
  return last_.written;
}

std::uint32_t KitObserver::Read(DongleHandle handle, std::uint32_t pipe, char* buffer, std::uint32_t length) {
  const std::uint32_t count = inner_.read(handle, pipe, buffer, length);
  if (last_.writeLength > 0 && !last_.replyRead) {
    if (transactions_.size() == kKeptTransactions) transactions_.erase(transactions_.begin());
    transactions_.push_back(std::chrono::duration_cast<std::chrono::microseconds>(
                                std::chrono::steady_clock::now() - requestStart_).count());
  }
  last_.replyRead = true;
  last_.readLength = length;
  last_.read = count;
  last_.status = count == length && length > 1 ? static_cast<std::uint8_t>(buffer[1]) : 0;
  Trace("read", buffer, length, count);
  return count;
}

void KitObserver::Trace(const char* direction, const char* buffer, std::uint32_t length,
                        std::uint32_t moved) const {
  if (trace_ == nullptr) return;
  // A read shows what arrived; a write what was handed over. Trailing zero
  // bytes are left out: the lengths say how long the report was.
  const std::uint32_t shown = std::string_view(direction) == "read" ? std::min(moved, length) : length;
  std::vector<std::uint8_t> bytes(buffer, buffer + shown);
  while (!bytes.empty() && bytes.back() == 0) bytes.pop_back();
  trace_("trace " + std::string(direction) + ' ' + std::to_string(moved) + '/' + std::to_string(length) + ": " +
         HexBytes(bytes) + '\n');
}

}  // namespace tkr
