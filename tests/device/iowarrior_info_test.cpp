// The 40-byte IOW_GETINFO layout, byte by byte, and its request number.
#include <gtest/gtest.h>
#include <sys/ioctl.h>

#include <cstring>

#include "device/iowarrior_info.h"

namespace tkr::test {
namespace {

// Checks the conversion between IowInfo and the raw bytes of the driver's info request in both
// directions, and the request number itself. Encoding is compared at fixed offsets; decoding
// starts from bytes laid down by hand, so a mistake shared by both directions cannot cancel out.
// Sample gives every number a different value, so swapped fields show.
IowInfo Sample() {
  return IowInfo{0x07C0, 0x1503, "0000A1B2", 0x11223344, 0x55667788, 0x99AABBCC, 1, 64};
}

// Copies the four bytes out in host byte order, which avoids an unaligned read through a cast
// pointer.
std::uint32_t At(const IowInfoBytes& bytes, std::size_t offset) {
  std::uint32_t value = 0;
  std::memcpy(&value, bytes.data() + offset, 4);
  return value;
}

// 0x8028C003 splits into the read direction 0x80000000, the size 0x28 (40) in bits 16 and up, the
// type 0xC0 and the number 3.
TEST(IowInfoTest, RequestNumberIsReadOfFortyBytes) {
  EXPECT_EQ(0x8028C003ul, kIowGetInfo);
  EXPECT_EQ(static_cast<unsigned long>(_IOR(0xC0, 3, IowInfoBytes)), kIowGetInfo);
}

TEST(IowInfoTest, FieldsSitAtTheirOffsets) {
  const IowInfoBytes bytes = EncodeIowInfo(Sample());
  const struct {
    const char* field;
    std::size_t offset;
    std::uint32_t value;
  } cases[] = {{"vendor", 0, 0x07C0},       {"product", 4, 0x1503},     {"revision", 20, 0x11223344},
               {"speed", 24, 0x55667788},   {"power", 28, 0x99AABBCC}, {"if_num", 32, 1},
               {"report_size", 36, 64}};
  for (const auto& c : cases) EXPECT_EQ(c.value, At(bytes, c.offset)) << c.field;
  // Twelve bytes from offset 8: eight characters, the NUL at 16 and three bytes of padding up to
  // the revision at 20.
  EXPECT_EQ(0, std::memcmp(bytes.data() + 8, "0000A1B2\0\0\0\0", 12)) << "serial, its NUL and the padding";
}

TEST(IowInfoTest, DecodeReadsWhatTheDriverFilled) {
  IowInfoBytes bytes{};
  const std::uint32_t numbers[] = {0x07C0, 0x1503};
  std::memcpy(bytes.data(), numbers, sizeof numbers);
  // Nine bytes, so that the NUL is copied too.
  std::memcpy(bytes.data() + 8, "12345678", 9);
  bytes[17] = 0xEE;  // padding is never read
  const std::uint32_t tail[] = {0x2000, 1, 500, 1, 64};
  std::memcpy(bytes.data() + 20, tail, sizeof tail);
  const IowInfo info = DecodeIowInfo(bytes);
  EXPECT_EQ(0x07C0u, info.vendor);
  EXPECT_EQ(0x1503u, info.product);
  EXPECT_EQ("12345678", info.serial);
  EXPECT_EQ(0x2000u, info.revision);
  EXPECT_EQ(1u, info.speed);
  EXPECT_EQ(500u, info.power);
  EXPECT_EQ(1u, info.interfaceNumber);
  EXPECT_EQ(64u, info.reportSize);
}

// Twelve letters fill the serial field and its padding, leaving no NUL before offset 20. A decoder
// that looked for the end without a limit would return all twelve.
TEST(IowInfoTest, SerialWithoutItsNulStopsAtNineBytes) {
  IowInfoBytes bytes{};
  std::memset(bytes.data() + 8, 'A', 12);
  EXPECT_EQ(std::string(kIowSerialSize, 'A'), DecodeIowInfo(bytes).serial);
}

}  // namespace
}  // namespace tkr::test
