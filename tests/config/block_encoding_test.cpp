/*
 * Checks how EncodePanels turns the panel values of the key sides and the rocker choice into bytes
 * of a ConfigBlock. The fixture supplies a block of recognisable filler and panel values that
 * differ per side. Each test encodes into that block and reads bytes back through the address and
 * function index helpers. Together they cover which bytes stay untouched, how the rocker value is
 * narrowed, and when a B side takes over its A side's bytes.
 */
#include "config/block_encoding.h"

#include <gtest/gtest.h>

namespace tkr::test {
namespace {

class EncodePanelsTest : public testing::Test {
 protected:
  EncodePanelsTest() {
    // Each byte starts as 0xA0 plus its position, so a stray write shows up as a difference from
    // the snapshot.
    for (std::size_t i = 0; i < kBlockSize; ++i) block_[i] = static_cast<std::uint8_t>(0xA0 + i);
    // Every side distinct: single address = slot, mode 3 on B lists and A lists alike.
    for (KeySide side : kKeySides) {
      // The address list index is the side's own index n, which encodes as 2n + 1: the four sides
      // give 1, 3, 5 and 7, so swapped slots cannot pass.
      panels_[Index(side)] = {ModeListIndex(side, 3), kNoSelection, 0, kAddressingSingle,
                              static_cast<int>(Index(side)), 0};
    }
  }
  std::uint8_t Address(KeySide side) const { return block_[AddressByteIndex(Index(side))]; }
  std::uint8_t Function(KeySide side) const { return block_[FunctionByteIndex(Index(side))]; }

  ConfigBlock block_{};
  PanelValues panels_{};
};

TEST_F(EncodePanelsTest, WritesNineBytesAndLeavesTheCarriedSlotsAlone) {
  const ConfigBlock before = block_;
  EncodePanels(panels_, 0, block_);
  for (std::size_t slot = kKeySideCount; slot < kSlotCount; ++slot) {
    EXPECT_EQ(before[AddressByteIndex(slot)], block_[AddressByteIndex(slot)]) << "slot " << slot;
    EXPECT_EQ(before[FunctionByteIndex(slot)], block_[FunctionByteIndex(slot)]) << "slot " << slot;
  }
  for (KeySide side : kKeySides) {
    EXPECT_EQ(Index(side) * 2 + 1, Address(side)) << "side " << Index(side);
    EXPECT_EQ(3, Function(side)) << "side " << Index(side);
  }
}

TEST_F(EncodePanelsTest, RockerByteIsTheLowByteOfTheRadioIndex) {
  // -1 narrows to 0xFF because conversion to an unsigned byte is modulo 256.
  const std::pair<int, std::uint8_t> cases[] = {{0, 0x00}, {1, 0x01}, {-1, 0xFF}};
  for (const auto& [oneRocker, expected] : cases) {
    EncodePanels(panels_, oneRocker, block_);
    EXPECT_EQ(expected, block_[kRockerByteIndex]) << "oneRocker " << oneRocker;
  }
}

TEST_F(EncodePanelsTest, BSideCopiesItsASideWhileTheAModeServesTheWholeRocker) {
  struct Case { int modeListIndexA; bool copied; };
  const Case cases[] = {{kNoSelection, true}, {0, true}, {1, true}, {2, false}, {7, false}};
  // 1B and 2B with their own controls: single address 1 or 3 (2n + 1), mode 3.
  const EncodedKeySide kOwnB[kRockerCount] = {{0x03, 0x03}, {0x07, 0x03}};
  for (std::size_t rocker = 0; rocker < kRockerCount; ++rocker) {
    for (const Case& c : cases) {
      // A fresh copy per case keeps one rocker's changed A side out of the next case.
      PanelValues panels = panels_;
      panels[Index(SideA(rocker))].modeListIndex = c.modeListIndexA;
      EncodePanels(panels, 0, block_);
      const KeySide b = SideB(rocker);
      // Read after encoding: a copied B side is compared with whatever its A side has just
      // produced, not with fixed bytes.
      const EncodedKeySide expected =
          c.copied ? EncodedKeySide{Address(SideA(rocker)), Function(SideA(rocker))} : kOwnB[rocker];
      EXPECT_EQ(expected.addressByte, Address(b)) << "rocker " << rocker << " A mode index " << c.modeListIndexA;
      EXPECT_EQ(expected.functionByte, Function(b)) << "rocker " << rocker << " A mode index " << c.modeListIndexA;
      // The other rocker is never affected.
      const KeySide otherB = SideB(1 - rocker);
      EXPECT_EQ(Index(otherB) * 2 + 1, Address(otherB));
    }
  }
}

}  // namespace
}  // namespace tkr::test
