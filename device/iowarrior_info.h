// What the iowarrior driver's IOW_GETINFO ioctl fills in: 40 bytes in host
// byte order. Our own description of the layout, field by field, so that
// the struct's padding never matters.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tkr {

// _IOR(0xC0, 3, 40 bytes)
inline constexpr unsigned long kIowGetInfo = 0x8028C003;
inline constexpr std::size_t kIowInfoSize = 40;
inline constexpr std::size_t kIowSerialSize = 9;  // NUL-terminated, then 3 bytes of padding

using IowInfoBytes = std::array<std::uint8_t, kIowInfoSize>;

struct IowInfo {
  std::uint32_t vendor = 0;
  std::uint32_t product = 0;
  std::string serial;
  std::uint32_t revision = 0;
  std::uint32_t speed = 0;
  std::uint32_t power = 0;
  std::uint32_t interfaceNumber = 0;
  std::uint32_t reportSize = 0;
};

IowInfo DecodeIowInfo(const IowInfoBytes& bytes);
IowInfoBytes EncodeIowInfo(const IowInfo& info);

}  // namespace tkr
