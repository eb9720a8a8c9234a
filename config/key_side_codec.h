// Address byte and function byte of one key side, decoded for the panels and
// encoded from the panels' raw control values.
//
// Address byte: bits 7..1 all set = all devices; else bit 7 set = group
// (bits 4..1); else single device (bits 6..1). Bit 0 is the selector: 1 when
// the function byte holds a mode (bits 2..0) with a scene number (bits 7..4),
// 0 when it holds a direct arc power level (mode 7).
#pragma once

#include <cstdint>

#include "block/config_block.h"
#include "block/key_side.h"
#include "block/mode_rules.h"

namespace tkr {

// m_addressing values (kAddressing*) come from block/key_side.h, the mode
// rules from block/mode_rules.h.

struct DecodedKeySide {
  int addressing = kAddressingAll;  // kAddressing*
  int singleAddress = 0;            // 0..63, meaningful for single addressing
  int group = 0;                    // 0..15, meaningful for group addressing
  bool selector = true;             // false: the function byte is a level
  int mode = 0;                     // 0..7
  int modeListIndex = 0;            // index in this side's mode list; < 0 selects nothing
  int sceneNumber = 0;              // high nibble of the function byte
  int sceneListIndex = kNoSelection;  // entry to select in modes 4 and 5, < 0 none
  int dimPercent = 0;               // 0..100, meaningful in mode 7

  bool operator==(const DecodedKeySide&) const = default;
};

DecodedKeySide DecodeKeySide(KeySide side, std::uint8_t addressByte, std::uint8_t functionByte);
DecodedKeySide DecodeKeySide(const ConfigBlock& block, KeySide side);

// One panel's controls as they stand; list selections are kNoSelection when
// nothing is selected.
struct KeySidePanelValues {
  int modeListIndex = kNoSelection;
  int sceneListIndex = kNoSelection;
  int dimPosition = 0;              // slider 0..100
  int addressing = kAddressingAll;  // m_addressing; other values write address 0
  int addressListIndex = kNoSelection;
  int groupListIndex = kNoSelection;

  bool operator==(const KeySidePanelValues&) const = default;
};

struct EncodedKeySide {
  std::uint8_t addressByte = 0;
  std::uint8_t functionByte = 0;

  bool operator==(const EncodedKeySide&) const = default;
};

// The side's own bytes from its controls, in the 8-bit arithmetic the switch
// has always been written with (no B-copy rule here).
EncodedKeySide EncodeKeySide(KeySide side, const KeySidePanelValues& values);

}  // namespace tkr
