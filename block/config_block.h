// The switch's 33-byte configuration block in its two byte orders.
//
// The switch keeps the block in device order; the program keeps it in
// key-side order (ConfigBlock): byte 0 the rocker byte, bytes 1..16 the
// function bytes and bytes 17..32 the address bytes of the sixteen key-side
// slots. Slots 0..3 are the key sides 1A, 1B, 2A, 2B.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tkr {

inline constexpr std::size_t kBlockSize = 33;
inline constexpr std::size_t kSlotCount = 16;

using ConfigBlock = std::array<std::uint8_t, kBlockSize>;  // key-side order
using DeviceBlock = std::array<std::uint8_t, kBlockSize>;  // the switch's order

inline constexpr std::size_t kRockerByteIndex = 0;
constexpr std::size_t FunctionByteIndex(std::size_t slot) { return 1 + slot; }
constexpr std::size_t AddressByteIndex(std::size_t slot) { return 17 + slot; }

// Device index of key-side index i: D[k] = K[2k+1], D[16+k] = K[2k+2], D[32] = K[0].
constexpr std::size_t DeviceIndexOf(std::size_t keySideIndex) {
  if (keySideIndex == 0) return 32;
  const std::size_t n = keySideIndex - 1;  // 0..31
  return (n % 2 == 0) ? n / 2 : 16 + n / 2;
}

constexpr ConfigBlock ToKeySideOrder(const DeviceBlock& device) {
  ConfigBlock block{};
  for (std::size_t i = 0; i < kBlockSize; ++i) block[i] = device[DeviceIndexOf(i)];
  return block;
}

constexpr DeviceBlock ToDeviceOrder(const ConfigBlock& block) {
  DeviceBlock device{};
  for (std::size_t i = 0; i < kBlockSize; ++i) device[DeviceIndexOf(i)] = block[i];
  return device;
}

}  // namespace tkr
