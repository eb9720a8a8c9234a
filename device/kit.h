// The five functions of the IO-Warrior kit library that the program uses,
// gathered in a table so the transport runs unchanged against the real kit
// (loaded from iowkit.dll) or against the in-process simulator in tests.
#pragma once

#include <cstdint>

namespace tkr {

// Opaque handle from the kit's open operation; null means no dongle is held.
using DongleHandle = void*;

// Pipe 1 is the dongle's special-mode interface; every report goes there.
inline constexpr std::uint32_t kSpecialModePipe = 1;

// How long a kit that can tell (the Linux kit) waits for each reply by
// default before it calls the dongle failed.
inline constexpr int kDefaultReplyTimeoutMs = 1000;

struct KitFunctions {
  DongleHandle (*open)();                                                                 // ordinal 1
  void (*close)(DongleHandle handle);                                                     // ordinal 2
  std::uint32_t (*read)(DongleHandle handle, std::uint32_t pipe, char* buffer, std::uint32_t length);   // ordinal 3
  std::uint32_t (*write)(DongleHandle handle, std::uint32_t pipe, char* buffer, std::uint32_t length);  // ordinal 4
  std::uint32_t (*productId)(DongleHandle handle);                                        // ordinal 11
};

}  // namespace tkr
