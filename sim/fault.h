// Faults injected into the simulated dongle: on the Nth occurrence of one
// kind of transaction, the request is cut short, the reply is cut short, or
// the reply carries a given status byte.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tkr::sim {

// Kinds of report the dongle tells apart, by what the request asks for.
enum class Operation {
  kModeSwitch,  // report 0x01
  kSelect,      // report 0x02 with the address and one register byte
  kBlockWrite,  // report 0x02 with register 0x08 and 33 bytes
  kOtherWrite,  // any other report 0x02, or an unknown report ID
  kProbe,       // report 0x03 at an even address
  kTypeRead,    // report 0x03 for 6 bytes at an odd address
  kBlockRead,   // report 0x03 for 33 bytes at an odd address
  kOtherRead,   // any other report 0x03
};
inline constexpr std::size_t kOperationCount = 8;

// Names used in set-up texts, indexed by Operation.
inline constexpr std::array<std::string_view, kOperationCount> kOperationNames{
    "mode", "select", "block-write", "other-write", "probe", "type-read", "block-read", "other-read"};

enum class FaultKind {
  kShortWrite,  // the write returns one byte less and the request is dropped
  kShortRead,   // the read of the reply returns one byte less
  kStatus,      // the reply's status byte is replaced
};

struct Fault {
  Operation operation = Operation::kSelect;
  int occurrence = 1;  // 1 = the first such transaction since set-up
  FaultKind kind = FaultKind::kShortWrite;
  std::uint8_t status = 0;  // kStatus only
};

// The fault planned for the given occurrence of an operation, if any.
inline std::optional<Fault> FindFault(const std::vector<Fault>& faults, Operation operation, int occurrence) {
  for (const Fault& fault : faults) {
    if (fault.operation == operation && fault.occurrence == occurrence) return fault;
  }
  return std::nullopt;
}

}  // namespace tkr::sim
