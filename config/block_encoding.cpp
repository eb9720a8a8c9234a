/*
 * Fills slots 0 to 3 side by side, taking each side's bytes from EncodeKeySide unless the A side's
 * mode covers the whole rocker.
 */
#include "config/block_encoding.h"

namespace tkr {

void EncodePanels(const PanelValues& panels, int oneRocker, ConfigBlock& block) {
  block[kRockerByteIndex] = static_cast<std::uint8_t>(oneRocker);
  for (KeySide side : kKeySides) {
    const std::size_t slot = Index(side);
    EncodedKeySide bytes;
    if (IsSideB(side) && TransferCopiesSideA(panels[Index(PartnerA(side))].modeListIndex)) {
      // kKeySides lists A before its B, so slotA already holds this call's new bytes.
      const std::size_t slotA = Index(PartnerA(side));
      bytes = {block[AddressByteIndex(slotA)], block[FunctionByteIndex(slotA)]};
    } else {
      bytes = EncodeKeySide(side, panels[slot]);
    }
    block[AddressByteIndex(slot)] = bytes.addressByte;
    block[FunctionByteIndex(slot)] = bytes.functionByte;
  }
}

}  // namespace tkr
