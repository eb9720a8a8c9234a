// What the header of a Windows image (EXE or DLL) says about the machine it
// is built for, read from its bytes: a DLL of the wrong width fails to load
// with a vague error, so tkr20 doctor reads the header instead of trying.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tkr {

inline constexpr std::uint16_t kMachineI386 = 0x014C;
inline constexpr std::uint16_t kMachineAmd64 = 0x8664;
inline constexpr std::uint16_t kMachineArm64 = 0xAA64;

struct PeMachine {
  bool valid = false;
  std::uint16_t machine = 0;  // IMAGE_FILE_HEADER.Machine, when valid
  std::string problem;        // why it is no Windows image, when not valid
};

// The MZ stub, its pointer to the PE signature, the signature, the machine.
PeMachine ReadPeMachine(std::string_view image);

// "64-bit x86 (AMD64)", "32-bit x86 (i386)", "64-bit ARM (ARM64)" or "machine 0x1234".
std::string MachineName(std::uint16_t machine);

}  // namespace tkr
