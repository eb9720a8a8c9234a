/*
 * Checks the translation between the two bytes that configure a key side, address and function,
 * and the values the panels show for them. One table decodes bytes and another encodes panel
 * values, with expected results written out by hand, including bytes and selections the panels
 * would not produce. A further test gives each side of a block its own values to show that
 * decoding reads the right slot. The last one encodes and decodes every setting on offer, so the
 * two directions are also held against each other.
 */
#include "config/key_side_codec.h"

#include <gtest/gtest.h>

#include "config/dim_level.h"
#include "tests/config/codec_printers.h"

namespace tkr::test {
namespace {

constexpr int kNone = kNoSelection;

// Fills the struct by position, so the parameters must keep the order of its fields. Most are
// ints, and two that were swapped would still compile.
DecodedKeySide Decoded(int addressing, int single, int group, bool selector, int mode, int modeListIndex,
                       int sceneNumber, int sceneListIndex, int dimPercent) {
  return {addressing, single, group, selector, mode, modeListIndex, sceneNumber, sceneListIndex, dimPercent};
}

TEST(DecodeKeySide, Table) {
  struct Case { KeySide side; std::uint8_t address; std::uint8_t function; DecodedKeySide expected; };
  // An example: 0x9F is 1001 1111. Bit 7 makes it a group, bit 0 is the selector, bits 1 to 6 give
  // single address 15 and bits 1 to 4 group 15. With the selector set, function 0x34 is mode 4 in
  // its low three bits and scene 3 in the high nibble. With the selector clear the mode is 7 and
  // the whole function byte is a level: 0x7E is 126, shown as 50 percent.
  const Case cases[] = {
      // Bits 7..1 all set: all devices, whatever the selector.
      {KeySide::k1A, 0xFF, 0x00, Decoded(kAddressingAll, 63, 15, true, 0, 0, 0, kNone, 0)},
      {KeySide::k1A, 0xFE, 0x7E, Decoded(kAddressingAll, 63, 15, false, 7, 7, 7, kNone, 50)},
      {KeySide::k2A, 0x7F, 0x02, Decoded(kAddressingSingle, 63, 15, true, 2, 2, 0, kNone, 0)},
      {KeySide::k1A, 0x01, 0x03, Decoded(kAddressingSingle, 0, 0, true, 3, 3, 0, kNone, 0)},
      {KeySide::k1A, 0x9F, 0x34, Decoded(kAddressingGroup, 15, 15, true, 4, 4, 3, 3, 0)},
      {KeySide::k1A, 0x81, 0x04, Decoded(kAddressingGroup, 0, 0, true, 4, 4, 0, 0, 0)},
      // Bit 7 set but no group address still reads as a group.
      {KeySide::k1A, 0xFD, 0x06, Decoded(kAddressingGroup, 62, 14, true, 6, 6, 0, kNone, 0)},
      // Mode 5: the nibble is the last scene N, the list starts at 1.
      {KeySide::k1A, 0x01, 0x15, Decoded(kAddressingSingle, 0, 0, true, 5, 5, 1, 0, 0)},
      {KeySide::k1A, 0x01, 0xF5, Decoded(kAddressingSingle, 0, 0, true, 5, 5, 15, 14, 0)},
      {KeySide::k1A, 0x01, 0x05, Decoded(kAddressingSingle, 0, 0, true, 5, 5, 0, kNone, 0)},
      // Bit 3 is not part of the mode.
      {KeySide::k1A, 0x01, 0x0B, Decoded(kAddressingSingle, 0, 0, true, 3, 3, 0, kNone, 0)},
      // B sides list modes 2..7; modes 0 and 1 select nothing there.
      {KeySide::k1B, 0x01, 0x34, Decoded(kAddressingSingle, 0, 0, true, 4, 2, 3, 3, 0)},
      {KeySide::k2B, 0x01, 0x01, Decoded(kAddressingSingle, 0, 0, true, 1, -1, 0, kNone, 0)},
      {KeySide::k2B, 0x01, 0x00, Decoded(kAddressingSingle, 0, 0, true, 0, -2, 0, kNone, 0)},
      {KeySide::k1B, 0xFE, 0xFB, Decoded(kAddressingAll, 63, 15, false, 7, 5, 15, kNone, 100)},
      // Levels outside the table show the nearest percent; 254 is full power.
      {KeySide::k1A, 0xFE, 0xFE, Decoded(kAddressingAll, 63, 15, false, 7, 7, 15, kNone, 100)},
      {KeySide::k1A, 0x00, 0x00, Decoded(kAddressingSingle, 0, 0, false, 7, 7, 0, kNone, 0)},
  };
  for (const Case& c : cases) {
    // The bytes go through int{} because a stream prints a std::uint8_t as a character.
    EXPECT_EQ(c.expected, DecodeKeySide(c.side, c.address, c.function)) << "side " << Index(c.side) << std::hex << " address 0x" << int{c.address}
                                << " function 0x" << int{c.function};
  }
}

TEST(DecodeKeySide, ReadsTheSidesOwnSlotOfTheBlock) {
  ConfigBlock block{};
  for (KeySide side : kKeySides) {
    // Side 2, for instance, gets 2 * 2 + 1 = 5: selector set, single address 2.
    block[AddressByteIndex(Index(side))] = static_cast<std::uint8_t>(Index(side) * 2 + 1);  // single 0..3
    // Side 2 gets 0x24, which is mode 4 with scene 2. Each side thus holds its own number in both
    // bytes, and a mixed-up slot shows.
    block[FunctionByteIndex(Index(side))] = static_cast<std::uint8_t>(0x10 * Index(side) + 4);
  }
  // A second loop, so that all four slots are filled before the first is read; slots that
  // overlapped would have overwritten each other by then.
  for (KeySide side : kKeySides) {
    const DecodedKeySide decoded = DecodeKeySide(block, side);
    EXPECT_EQ(static_cast<int>(Index(side)), decoded.singleAddress);
    EXPECT_EQ(static_cast<int>(Index(side)), decoded.sceneNumber);
  }
}

// Filled by position like Decoded. Mode and scene are list indexes, not numbers: on a B side index
// 2 means mode 4, and in mode 5 index 0 means scene 1.
KeySidePanelValues Panel(int mode, int scene, int dim, int addressing, int address, int group) {
  return {mode, scene, dim, addressing, address, group};
}

TEST(EncodeKeySide, Table) {
  struct Case { KeySide side; KeySidePanelValues panel; EncodedKeySide expected; };
  // Addresses are doubled to leave room for the selector: single 63 gives 63 * 2 + 1 = 0x7F, group
  // 15 gives 0x80 + 30 + 1 = 0x9F. In mode 7 the selector stays clear, so group 1 gives 0x82, and
  // the function byte is the level, 0xFB for 100 percent.
  const Case cases[] = {
      // All devices: selector set in modes 0-6, clear in mode 7.
      {KeySide::k1A, Panel(0, kNone, 0, kAddressingAll, 5, 5), {0xFF, 0x00}},
      {KeySide::k1A, Panel(6, kNone, 0, kAddressingAll, 5, 5), {0xFF, 0x06}},
      {KeySide::k1A, Panel(7, kNone, 50, kAddressingAll, 5, 5), {0xFE, 0x7E}},
      {KeySide::k1A, Panel(7, kNone, 0, kAddressingAll, 5, 5), {0xFE, 0x00}},
      {KeySide::k2A, Panel(2, kNone, 0, kAddressingSingle, 63, 0), {0x7F, 0x02}},
      {KeySide::k2A, Panel(4, 3, 0, kAddressingGroup, 0, 15), {0x9F, 0x34}},
      {KeySide::k1A, Panel(5, 0, 0, kAddressingSingle, 0, 0), {0x01, 0x15}},
      {KeySide::k1A, Panel(5, 14, 0, kAddressingSingle, 0, 0), {0x01, 0xF5}},
      // B lists start at mode 2: index 2 is mode 4, index 5 is mode 7.
      {KeySide::k1B, Panel(2, 3, 0, kAddressingSingle, 1, 0), {0x03, 0x34}},
      {KeySide::k2B, Panel(5, kNone, 100, kAddressingGroup, 0, 1), {0x82, 0xFB}},
      {KeySide::k2B, Panel(0, kNone, 0, kAddressingAll, 0, 0), {0xFF, 0x02}},
      // No mode selected: function 0, selector set.
      {KeySide::k1A, Panel(kNone, kNone, 0, kAddressingAll, 0, 0), {0xFF, 0x00}},
      {KeySide::k1B, Panel(kNone, kNone, 0, kAddressingSingle, 2, 0), {0x05, 0x00}},
      // Addressing outside the radio group writes address 0.
      {KeySide::k1A, Panel(3, kNone, 0, 3, 9, 9), {0x01, 0x03}},
      {KeySide::k1A, Panel(7, kNone, 1, -1, 9, 9), {0x00, 0x03}},
      // Scene added on 8 bits when the scene list has no selection.
      {KeySide::k1A, Panel(4, kNone, 0, kAddressingAll, 0, 0), {0xFF, 0xF4}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected, EncodeKeySide(c.side, c.panel))
        << "side " << Index(c.side) << " mode index " << c.panel.modeListIndex << " scene " << c.panel.sceneListIndex
        << " dim " << c.panel.dimPosition << " addressing " << c.panel.addressing;
  }
}

// Every setting the panels can express survives encoding and decoding.
TEST(KeySideCodec, EveryLegalValueRoundTrips) {
  // `count` is how many addresses a kind can choose from; all devices has no address, so one round
  // is enough.
  struct Addressing { int kind; int count; };
  const Addressing addressings[] = {{kAddressingAll, 1}, {kAddressingSingle, 64}, {kAddressingGroup, 16}};
  for (KeySide side : kKeySides) {
    // B sides start at their first offered mode, since modes 0 and 1 have no entry in their lists.
    for (int mode = IsSideA(side) ? 0 : kFirstSideBMode; mode < kModeCount; ++mode) {
      // Scene range has one entry fewer than scene recall because it begins at scene 1. Modes
      // without scenes get a single round, as the inner loops must still run once.
      const int sceneCount = mode == kModeSceneRecall ? 16 : mode == kModeSceneRange ? 15 : 1;
      const int dimCount = mode == kModeDirectLevel ? kMaxPercent + 1 : 1;
      for (const Addressing& a : addressings) {
        for (int index = 0; index < a.count; ++index) {
          for (int scene = 0; scene < sceneCount; ++scene) {
            for (int dim = 0; dim < dimCount; ++dim) {
              // The index goes into both the device and the group list; the addressing decides
              // which of them is encoded.
              const KeySidePanelValues panel = Panel(ModeListIndex(side, mode), scene, dim, a.kind, index, index);
              const EncodedKeySide bytes = EncodeKeySide(side, panel);
              const DecodedKeySide d = DecodeKeySide(side, bytes.addressByte, bytes.functionByte);
              const bool sceneMode = mode == kModeSceneRecall || mode == kModeSceneRange;
              const int shownIndex = a.kind == kAddressingSingle ? d.singleAddress : d.group;
              // Compares just what the two bytes can carry. With all devices the address bits are
              // all set and the chosen index is gone, a scene is stored in the two scene modes,
              // and a percentage in mode 7.
              const bool same = d.mode == mode && d.modeListIndex == panel.modeListIndex && d.addressing == a.kind &&
                                (a.kind == kAddressingAll || shownIndex == index) &&
                                (!sceneMode || d.sceneListIndex == scene) &&
                                (mode != kModeDirectLevel || d.dimPercent == dim);
              // ASSERT ends the test at the first mismatch. The loops make 44064 combinations (137
              // settings for each A side and 135 for each B side, times 81 addresses), and one
              // fault could otherwise be reported thousands of times.
              ASSERT_TRUE(same) << "side " << Index(side) << " mode " << mode << " addressing " << a.kind << " index "
                                << index << " scene " << scene << " dim " << dim << " decoded as "
                                << testing::PrintToString(d);
            }
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace tkr::test
