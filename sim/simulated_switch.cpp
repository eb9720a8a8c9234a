/*
 * Models the switch's registers behind one 8-bit pointer that writes set and both directions
 * advance, so a read continues where the last transfer stopped.
 */
#include "sim/simulated_switch.h"

namespace tkr::sim {
namespace {

constexpr std::uint8_t kIdentRegister = 0xF0;
constexpr std::uint8_t kIdentSize = 6;
constexpr std::uint8_t kTypeOffset = 3;
constexpr std::uint8_t kIdent[kIdentSize] = {'T', 'K', 'R', 0, 1, 0};  // type filled in; firmware 1.0

bool InBlock(std::uint8_t index) { return index >= kBlockRegister && index < kBlockRegister + kBlockSize; }
bool InIdent(std::uint8_t index) { return index >= kIdentRegister && index < kIdentRegister + kIdentSize; }

}  // namespace

bool SimulatedSwitch::Write(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return false;
  pointer_ = bytes[0];
  bool changed = false;
  for (std::uint8_t value : bytes.subspan(1)) {
    // Data for registers outside the block is dropped, but the pointer still moves on.
    if (InBlock(pointer_)) {
      std::uint8_t& cell = setup_.memory[pointer_ - kBlockRegister];
      // Compared before the cell is overwritten; rewriting equal bytes reports no change.
      changed = changed || cell != value;
      cell = value;
    }
    ++pointer_;
  }
  return changed;
}

void SimulatedSwitch::Read(std::span<std::uint8_t> out) {
  // The pointer wraps from 0xFF to 0x00.
  for (std::uint8_t& value : out) value = Register(pointer_++);
}

std::uint8_t SimulatedSwitch::Register(std::uint8_t index) const {
  if (InBlock(index)) return setup_.memory[index - kBlockRegister];
  // Must come before the InIdent test, whose table holds only a 0 in the type's place.
  if (index == kIdentRegister + kTypeOffset) return setup_.type;
  if (InIdent(index)) return kIdent[index - kIdentRegister];
  return 0xFF;
}

}  // namespace tkr::sim
