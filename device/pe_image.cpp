#include "device/pe_image.h"

#include <array>
#include <cstdio>
#include <cstring>

namespace tkr {
namespace {

constexpr std::size_t kPeOffsetField = 0x3C;  // e_lfanew in the MZ header
constexpr std::uint32_t kPeOffsetLimit = 0x10000000;

template <std::size_t N>
bool ReadAt(std::string_view image, std::size_t offset, std::array<unsigned char, N>& bytes) {
  if (offset > image.size() || image.size() - offset < N) return false;
  std::memcpy(bytes.data(), image.data() + offset, N);
  return true;
}

}  // namespace

PeMachine ReadPeMachine(std::string_view image) {
  PeMachine result;
  std::array<unsigned char, 2> mz{};
  if (!ReadAt(image, 0, mz) || mz[0] != 'M' || mz[1] != 'Z') {
    result.problem = "no MZ header";
    return result;
  }
  std::array<unsigned char, 4> offsetBytes{};
  if (!ReadAt(image, kPeOffsetField, offsetBytes)) {
    result.problem = "the MZ header is cut short";
    return result;
  }
  const std::uint32_t offset = offsetBytes[0] | offsetBytes[1] << 8 | offsetBytes[2] << 16 |
                               static_cast<std::uint32_t>(offsetBytes[3]) << 24;
  std::array<unsigned char, 6> header{};  // "PE\0\0" and the machine
  if (offset >= kPeOffsetLimit || !ReadAt(image, offset, header) || header[0] != 'P' || header[1] != 'E' ||
      header[2] != 0 || header[3] != 0) {
    result.problem = "no PE signature";
    return result;
  }
  result.valid = true;
  result.machine = static_cast<std::uint16_t>(header[4] | header[5] << 8);
  return result;
}

std::string MachineName(std::uint16_t machine) {
  switch (machine) {
    case kMachineAmd64: return "64-bit x86 (AMD64)";
    case kMachineI386: return "32-bit x86 (i386)";
    case kMachineArm64: return "64-bit ARM (ARM64)";
    default: {
      char text[24];
      std::snprintf(text, sizeof text, "machine 0x%04X", machine);
      return text;
    }
  }
}

}  // namespace tkr
