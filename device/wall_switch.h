// The TKR20 wall switch on the dongle's I2C bus: finding it, its type, and
// its 33-byte configuration block behind register 0x08.
//
// Addresses are 8-bit slave address bytes in write form (2, 4, ..., 254);
// reads go to address | 1. Results are the codes of device/result_codes.h.
#pragma once

#include <cstdint>

#include "block/config_block.h"
#include "device/kit.h"
#include "device/result_codes.h"

namespace tkr {

inline constexpr std::uint8_t kTypeRegister = 0xF0;
inline constexpr std::uint8_t kConfigRegister = 0x08;
inline constexpr std::uint8_t kTypeByteCount = 6;
inline constexpr std::size_t kTypeByteIndex = 3;  // of the six bytes read
inline constexpr int kSwitchTypeTkr20 = 13;
inline constexpr int kProbedAddressCount = 127;  // 2, 4, ..., 254

// The first even address 2..254 whose probe answers, or 0 when none does.
std::uint8_t FindSwitch(const KitFunctions& kit, DongleHandle handle);

// The type byte 0..255, or kShortRead on any failure.
int ReadSwitchType(const KitFunctions& kit, DongleHandle handle, std::uint8_t address);

// kOk with the block in device order in out (untouched otherwise);
// kShortWrite also when the register selection fails.
int ReadConfigBlock(const KitFunctions& kit, DongleHandle handle, std::uint8_t address, DeviceBlock& out);

// Writes block (key-side order) in device order to register 0x08 in one
// transaction; nothing is read back.
int WriteConfigBlock(const KitFunctions& kit, DongleHandle handle, std::uint8_t address, ConfigBlock block);

// The read-out: kNothingDone without bus traffic when there is no dongle or no
// switch; otherwise ReadConfigBlock's result, and on kOk block becomes the
// block read, in key-side order. On failure block stays as it was.
int ReadOutConfig(const KitFunctions& kit, DongleHandle handle, std::uint8_t address, ConfigBlock& block);

}  // namespace tkr
