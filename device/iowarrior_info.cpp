/*
 * Converts the driver's 40 bytes to and from IowInfo by copying fields at fixed offsets, with one
 * table of numbers for both directions.
 */
#include "device/iowarrior_info.h"

#include <algorithm>
#include <cstring>

namespace tkr {
namespace {

struct Field {
  std::size_t offset;
  std::uint32_t IowInfo::*member;
};

// The serial's 9 bytes end at offset 17 and the padding at 20, where revision starts.
constexpr std::size_t kSerialOffset = 8;
constexpr Field kNumbers[] = {
    {0, &IowInfo::vendor},  {4, &IowInfo::product},          {20, &IowInfo::revision},
    {24, &IowInfo::speed},  {28, &IowInfo::power},           {32, &IowInfo::interfaceNumber},
    {36, &IowInfo::reportSize},
};

}  // namespace

IowInfo DecodeIowInfo(const IowInfoBytes& bytes) {
  IowInfo info;
  for (const Field& field : kNumbers) std::memcpy(&(info.*field.member), bytes.data() + field.offset, 4);
  const auto* serial = reinterpret_cast<const char*>(bytes.data() + kSerialOffset);
  // Stops after 9 bytes even when there is no NUL among them.
  info.serial.assign(serial, strnlen(serial, kIowSerialSize));
  return info;
}

IowInfoBytes EncodeIowInfo(const IowInfo& info) {
  IowInfoBytes bytes{};
  for (const Field& field : kNumbers) std::memcpy(bytes.data() + field.offset, &(info.*field.member), 4);
  // At most 8 characters are copied, so the zeroed ninth byte stays as the NUL.
  std::copy_n(info.serial.begin(), std::min(info.serial.size(), kIowSerialSize - 1), bytes.begin() + kSerialOffset);
  return bytes;
}

}  // namespace tkr
