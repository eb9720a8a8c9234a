// Stand-in for the panel model: the per-side facts the report needs.
#pragma once

#include "config/block_encoding.h"
#include "config/key_side_codec.h"

namespace tkr {

struct SideFacts {
  bool inUse = true;
  bool followsA = false;
  DecodedKeySide decoded;
};

inline SideFacts FactsOf(const ConfigBlock& block, KeySide side) {
  SideFacts facts;
  facts.inUse = !(HasOneRocker(block) && RockerOf(side) == 1);
  facts.decoded = DecodeKeySide(block, side);
  facts.followsA = IsSideB(side) && ServesWholeRocker(DecodeKeySide(block, PartnerA(side)).mode);
  return facts;
}

}  // namespace tkr
