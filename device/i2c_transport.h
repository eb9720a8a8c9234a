// I2C transactions through the dongle's special-mode pipe.
//
// Every transaction writes one report and reads one reply report of the
// report size; the status byte of the reply (offset 1) carries the error bits
// 7 and 6 and, for read requests, the number of bytes read in bits 0..5.
// A null handle never reaches the kit: its report size is 0, and a report that
// does not fit the report size fails at its write step without bus traffic.
#pragma once

#include <cstdint>

#include "device/kit.h"
#include "device/result_codes.h"

namespace tkr {

inline constexpr std::uint32_t kMaxReportSize = 64;
inline constexpr std::uint32_t kModeReportSize = 64;

inline constexpr std::uint32_t kProductIoWarrior40 = 0x1500;
inline constexpr std::uint32_t kProductIoWarrior24 = 0x1501;
inline constexpr std::uint32_t kProductIoWarrior56 = 0x1503;
inline constexpr std::uint32_t kProductIoWarrior24Sag = 0x158A;  // an OEM IO-Warrior24 (the kernel's IOW24SAG)

// Report size chosen by product ID: 8 or 64 bytes; 0 for an unknown product
// or a null handle (no kit call then).
int GetReportSize(const KitFunctions& kit, DongleHandle handle);
constexpr int ReportSizeOfProduct(std::uint32_t productId) {
  switch (productId) {
    case kProductIoWarrior40:
    case kProductIoWarrior24:
    case kProductIoWarrior24Sag:
      return 8;
    case kProductIoWarrior56:
      return 64;
    default:
      return 0;
  }
}

// Writes the 64-byte report that switches the I2C mode on, whatever the
// report size, and returns the write's byte count (0 for a null handle).
// No reply is read.
std::uint32_t EnableI2cMode(const KitFunctions& kit, DongleHandle handle);

// Points the slave at address (write form) to register reg.
// kOk, kShortWrite, kShortRead, or kI2cError when status bit 7 is set.
int SelectRegister(const KitFunctions& kit, DongleHandle handle, std::uint8_t address, std::uint8_t reg);

// A two-byte read request at the even address as passed; true only when both
// reports went through in full and the status byte is exactly 2.
bool ProbeSwitchAddress(const KitFunctions& kit, DongleHandle handle, std::uint8_t address);

// Closes a held handle and forgets it; does nothing for a null handle.
void CloseDongle(const KitFunctions& kit, DongleHandle& handle);

}  // namespace tkr
