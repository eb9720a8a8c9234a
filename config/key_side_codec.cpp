/*
 * Translates between a key side's two stored bytes and its panel values. The selector bit in the
 * address byte decides how the function byte is read, so decoding settles the mode first and
 * derives the list indexes from it; encoding turns the list index into a mode before it builds
 * either byte.
 */
#include "config/key_side_codec.h"

#include <algorithm>

#include "config/dim_level.h"

namespace tkr {

namespace {

constexpr std::uint8_t kSelectorBit = 0x01;
constexpr std::uint8_t kGroupBit = 0x80;
constexpr std::uint8_t kAllDevices = 0xFE;

int AddressingOf(std::uint8_t addressByte) {
  // Must come before the group test, as bit 7 is set here too. The mask ignores the selector, so
  // 0xFE and 0xFF both match.
  if ((addressByte & kAllDevices) == kAllDevices) return kAddressingAll;
  return (addressByte & kGroupBit) ? kAddressingGroup : kAddressingSingle;
}

int SceneListIndexOf(int mode, int sceneNumber) {
  return HasSceneList(mode) ? sceneNumber - FirstSceneNumber(mode) : kNoSelection;
}

std::uint8_t EncodeAddress(const KeySidePanelValues& values) {
  // Deliberately 8-bit: the list index is shifted into bits 6..1.
  switch (values.addressing) {
    case kAddressingAll: return kAllDevices;
    case kAddressingSingle: return static_cast<std::uint8_t>(values.addressListIndex * 2);
    // Group 3 gives 0xC3 * 2 = 0x186, cut to 0x86: bit 7 marks the group, bits 4..1 hold 3.
    case kAddressingGroup: return static_cast<std::uint8_t>((values.groupListIndex | 0xC0) * 2);
    default: return 0x00;
  }
}

std::uint8_t EncodeFunction(int mode, const KeySidePanelValues& values) {
  if (mode < 0) return 0;
  // The clamp keeps the slider position inside the table.
  if (HasDimValue(mode)) return PercentToLevel[std::clamp(values.dimPosition, 0, kMaxPercent)];
  int function = mode;
  // The scene number shown in the list goes into the high nibble, 8-bit.
  if (HasSceneList(mode)) function += (values.sceneListIndex + FirstSceneNumber(mode)) * 16;
  // Mode 4 with scene number 3 gives 4 + 3 * 16 = 0x34, which decodes to the same pair.
  return static_cast<std::uint8_t>(function);
}

}  // namespace

DecodedKeySide DecodeKeySide(KeySide side, std::uint8_t addressByte, std::uint8_t functionByte) {
  DecodedKeySide decoded;
  decoded.addressing = AddressingOf(addressByte);
  decoded.singleAddress = (addressByte >> 1) & 0x3F;
  decoded.group = (addressByte >> 1) & 0x0F;
  decoded.selector = (addressByte & kSelectorBit) != 0;
  decoded.sceneNumber = functionByte >> 4;
  if (decoded.selector) {
    decoded.mode = functionByte & 0x07;
  } else {
    decoded.mode = kModeDirectLevel;
    decoded.dimPercent = LevelToPercent(functionByte);
  }
  decoded.modeListIndex = ModeListIndex(side, decoded.mode);
  decoded.sceneListIndex = SceneListIndexOf(decoded.mode, decoded.sceneNumber);
  return decoded;
}

DecodedKeySide DecodeKeySide(const ConfigBlock& block, KeySide side) {
  return DecodeKeySide(side, block[AddressByteIndex(Index(side))], block[FunctionByteIndex(Index(side))]);
}

EncodedKeySide EncodeKeySide(KeySide side, const KeySidePanelValues& values) {
  const int mode = ModeOfListIndex(side, values.modeListIndex);
  EncodedKeySide encoded;
  encoded.addressByte = EncodeAddress(values);
  // EncodeAddress leaves bit 0 clear, which already means a level; any other mode has to set it.
  if (!HasDimValue(mode)) encoded.addressByte |= kSelectorBit;
  encoded.functionByte = EncodeFunction(mode, values);
  return encoded;
}

}  // namespace tkr
