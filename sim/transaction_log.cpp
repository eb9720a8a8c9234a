/*
 * Turns one recorded kit call into its log line: open, close and product-ID calls show only handle
 * and result, while write and read share a form that ends with the report's bytes in hex.
 */
#include "sim/transaction_log.h"

#include <cstdio>

namespace tkr::sim {
namespace {

// Indexed by the value of Call, so both must keep the same order.
constexpr const char* kCallNames[] = {"open", "close", "product-id", "write", "read"};

std::vector<std::uint8_t> WithoutTrailingZeros(std::vector<std::uint8_t> bytes) {
  while (!bytes.empty() && bytes.back() == 0) bytes.pop_back();
  return bytes;
}

}  // namespace

std::string FormatLogEntry(const LogEntry& entry) {
  char head[96];
  switch (entry.call) {
    case Call::kOpen:
      std::snprintf(head, sizeof head, "open -> h%u", entry.result);
      return head;
    case Call::kClose:
      std::snprintf(head, sizeof head, "close h%u", entry.handle);
      return head;
    case Call::kProductId:
      std::snprintf(head, sizeof head, "product-id h%u -> 0x%04X", entry.handle, entry.result);
      return head;
    case Call::kWrite:
    case Call::kRead:
      break;
  }
  std::snprintf(head, sizeof head, "%s h%u pipe %u len %u -> %u:", kCallNames[static_cast<int>(entry.call)],
                entry.handle, entry.pipe, entry.length, entry.result);
  const std::string bytes = HexBytes(WithoutTrailingZeros(entry.bytes));
  // A report of zeros only ends at the colon, without a space.
  return bytes.empty() ? std::string(head) : std::string(head) + ' ' + bytes;
}

}  // namespace tkr::sim
