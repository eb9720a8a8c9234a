// A TKR20 wall switch as an I2C slave: a register pointer, six read-only
// identification registers from 0xF0 (the type at 0xF3) and the 33-byte
// configuration block at 0x08..0x28. The pointer advances with every byte
// read or written; registers it does not have read as 0xFF.
#pragma once

#include <cstdint>
#include <span>

#include "sim/setup.h"

namespace tkr::sim {

inline constexpr std::uint8_t kBlockRegister = 0x08;  // first register of the configuration block

class SimulatedSwitch {
 public:
  explicit SimulatedSwitch(const SwitchSetup& setup) : setup_(setup) {}

  std::uint8_t Address() const { return setup_.address; }
  const DeviceBlock& Memory() const { return setup_.memory; }
  void SetMemory(const DeviceBlock& memory) { setup_.memory = memory; }

  // The bytes after the address byte of a write: the register index, then
  // data for the registers from there on. True when the memory changed.
  bool Write(std::span<const std::uint8_t> bytes);
  // Fills out from the register pointer on.
  void Read(std::span<std::uint8_t> out);

 private:
  std::uint8_t Register(std::uint8_t index) const;

  SwitchSetup setup_;
  std::uint8_t pointer_ = 0;
};

}  // namespace tkr::sim
