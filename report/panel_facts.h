// Stand-in for the panel model: the per-side facts the report needs.
#pragma once

#include "config/block_encoding.h"
#include "config/key_side_codec.h"

namespace tkr {

// inUse and followsSideA do not blank the other fields, which are filled from the side's own bytes
// even then; check these two first.
struct KeySideFacts {
  KeySide side = KeySide::k1A;
  bool inUse = true;
  bool followsSideA = false;
  int mode = kNoSelection;
  int sceneNumber = kNoSelection;
  int dimPercent = 0;
  int addressing = kAddressingAll;
  int device = kNoSelection;
  int group = kNoSelection;
};

inline KeySideFacts FactsOfBlock(const ConfigBlock& block, KeySide side) {
  KeySideFacts facts;
  const DecodedKeySide decoded = DecodeKeySide(block, side);
  facts.side = side;
  facts.inUse = !(HasOneRocker(block) && RockerOf(side) == 1);
  // IsSideB comes first, so PartnerA is asked for B sides only.
  facts.followsSideA = IsSideB(side) && ServesWholeRocker(DecodeKeySide(block, PartnerA(side)).mode);
  facts.mode = decoded.mode;
  // Scene number, device and group are taken over only where the mode or addressing uses them.
  // Otherwise they stay kNoSelection, so leftover bytes do not pass for a choice.
  if (decoded.mode == kModeSceneRecall || decoded.mode == kModeSceneRange) facts.sceneNumber = decoded.sceneNumber;
  facts.dimPercent = decoded.dimPercent;
  facts.addressing = decoded.addressing;
  if (decoded.addressing == kAddressingSingle) facts.device = decoded.singleAddress;
  if (decoded.addressing == kAddressingGroup) facts.group = decoded.group;
  return facts;
}

}  // namespace tkr
