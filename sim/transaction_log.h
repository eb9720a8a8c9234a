// The simulator's record of every kit call, with the bytes of each report
// written and read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "device/hex_text.h"

namespace tkr::sim {

enum class Call { kOpen, kClose, kProductId, kWrite, kRead };

struct LogEntry {
  Call call = Call::kOpen;
  std::uint32_t handle = 0;  // number of the handle (1, 2, ...); 0 for none
  std::uint32_t pipe = 0;
  std::uint32_t length = 0;  // bytes asked for
  std::uint32_t result = 0;  // what the call returned (open: the handle number)
  std::vector<std::uint8_t> bytes;  // written: all passed; read: those delivered
};

// One line, e.g. "write h1 pipe 1 len 64 -> 64: 02 C2 40 F0"; trailing zero
// bytes of a report are left out (the length says how long it was).
std::string FormatLogEntry(const LogEntry& entry);

}  // namespace tkr::sim
