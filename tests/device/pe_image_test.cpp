// The machine of a Windows image from its header bytes, and why a file is no
// image.
#include <gtest/gtest.h>

#include <string>

#include "device/pe_image.h"

namespace tkr::test {
namespace {

// An MZ stub whose e_lfanew points at a PE signature and machine.
std::string Image(std::uint16_t machine, std::uint32_t peOffset = 0x80) {
  std::string bytes(peOffset + 24, '\0');
  bytes[0] = 'M';
  bytes[1] = 'Z';
  for (int i = 0; i < 4; ++i) bytes[0x3C + i] = static_cast<char>(peOffset >> (8 * i));
  bytes.replace(peOffset, 4, std::string("PE\0\0", 4));
  bytes[peOffset + 4] = static_cast<char>(machine & 0xFF);
  bytes[peOffset + 5] = static_cast<char>(machine >> 8);
  return bytes;
}

TEST(PeImageTest, TheMachineOfAnImage) {
  for (const auto& [machine, name] : {std::pair<std::uint16_t, std::string>{kMachineAmd64, "64-bit x86 (AMD64)"},
                                      {kMachineI386, "32-bit x86 (i386)"},
                                      {kMachineArm64, "64-bit ARM (ARM64)"},
                                      {0x01C4, "machine 0x01C4"}}) {
    const PeMachine read = ReadPeMachine(Image(machine));
    ASSERT_TRUE(read.valid) << name;
    EXPECT_EQ(machine, read.machine);
    EXPECT_EQ(name, MachineName(read.machine));
  }
}

TEST(PeImageTest, WhyAFileIsNoImage) {
  std::string noSignature = Image(kMachineAmd64);
  noSignature[0x80] = 'X';
  std::string farAway = Image(kMachineAmd64);
  farAway[0x3F] = 0x7F;  // e_lfanew far past the end
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "no MZ header"},
      {"#!/bin/sh\n", "no MZ header"},
      {"MZ", "the MZ header is cut short"},
      {noSignature, "no PE signature"},
      {Image(kMachineAmd64).substr(0, 0x82), "no PE signature"},  // cut inside the signature
      {farAway, "no PE signature"},
  };
  for (const auto& [bytes, problem] : cases) {
    const PeMachine read = ReadPeMachine(bytes);
    EXPECT_FALSE(read.valid) << problem;
    EXPECT_EQ(problem, read.problem);
  }
}

}  // namespace
}  // namespace tkr::test
