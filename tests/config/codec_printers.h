// Readable failure output for the codec's structs.
#pragma once

#include <cstdio>
#include <ostream>

#include "config/key_side_codec.h"

namespace tkr {

inline void PrintTo(const EncodedKeySide& e, std::ostream* os) {
  char text[32];
  std::snprintf(text, sizeof text, "{addr 0x%02X, func 0x%02X}", e.addressByte, e.functionByte);
  *os << text;
}

inline void PrintTo(const DecodedKeySide& d, std::ostream* os) {
  *os << "{addressing " << d.addressing << ", single " << d.singleAddress << ", group " << d.group << ", selector "
      << d.selector << ", mode " << d.mode << ", modeListIndex " << d.modeListIndex << ", scene " << d.sceneNumber
      << ", sceneListIndex " << d.sceneListIndex << ", dim " << d.dimPercent << "}";
}

}  // namespace tkr
