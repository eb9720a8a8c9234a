// Configuration blocks for the tests: a block built from the bytes of
// the four key sides, one filled with a single value, and the bytes of one
// side read back.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "block/config_block.h"
#include "block/key_side.h"

namespace tkr::test {

// One key side's two bytes.
struct SlotBytes {
  std::uint8_t address;
  std::uint8_t function;
};

// A block in key-side order with the given rocker byte and key sides; slots
// 4..15 carry a pattern of their own, so a test sees whether they travel unchanged.
inline ConfigBlock BlockOf(std::uint8_t rockerByte, const std::array<SlotBytes, 4>& sides) {
  ConfigBlock block{};
  block[kRockerByteIndex] = rockerByte;
  for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
    const bool keySide = slot < sides.size();
    block[AddressByteIndex(slot)] = keySide ? sides[slot].address : static_cast<std::uint8_t>(0xC0 + slot);
    block[FunctionByteIndex(slot)] = keySide ? sides[slot].function : static_cast<std::uint8_t>(0x60 + slot);
  }
  return block;
}

// A block that holds one byte value throughout: blocks a test tells apart.
inline ConfigBlock FilledBlock(std::uint8_t fill) {
  ConfigBlock block;
  block.fill(fill);
  return block;
}

inline SlotBytes SideOf(const ConfigBlock& block, KeySide side) {
  return {block[AddressByteIndex(Index(side))], block[FunctionByteIndex(Index(side))]};
}

}  // namespace tkr::test
