// Readable failure output for the codec's structs.
#pragma once

#include <cstdio>
#include <ostream>

#include "config/key_side_codec.h"
#include "config/panel_model.h"

// Beside the structs they print: GoogleTest finds a PrintTo by the argument's
// namespace only.
namespace tkr {

// Formatted as hex because streaming a std::uint8_t directly would write a character. All these
// printers are inline so that several test files can include the header without duplicate
// definitions.
inline void PrintTo(const EncodedKeySide& e, std::ostream* os) {
  // The longest text for two byte values, such as {addr 0x07, func 0x03}, is 22 characters plus
  // the terminator.
  char text[32];
  std::snprintf(text, sizeof text, "{addr 0x%02X, func 0x%02X}", e.addressByte, e.functionByte);
  *os << text;
}

inline void PrintTo(const DecodedKeySide& d, std::ostream* os) {
  *os << "{addressing " << d.addressing << ", single " << d.singleAddress << ", group " << d.group << ", selector "
      << d.selector << ", mode " << d.mode << ", modeListIndex " << d.modeListIndex << ", scene " << d.sceneNumber
      << ", sceneListIndex " << d.sceneListIndex << ", dim " << d.dimPercent << "}";
}

// Address and group here are list positions, not encoded values: position 3 in the address list
// stands for address byte 0x07.
inline void PrintTo(const KeySidePanelValues& v, std::ostream* os) {
  *os << "{modeListIndex " << v.modeListIndex << ", sceneListIndex " << v.sceneListIndex << ", dim " << v.dimPosition
      << ", addressing " << v.addressing << ", address " << v.addressListIndex << ", group " << v.groupListIndex << "}";
}

// The side is printed as its number through Index, matching the "side" messages in the encoding
// tests.
inline void PrintTo(const KeySideFacts& f, std::ostream* os) {
  *os << "{side " << Index(f.side) << ", inUse " << f.inUse << ", follows " << f.followsSideA << ", mode " << f.mode
      << ", scene " << f.sceneNumber << ", dim " << f.dimPercent << ", addressing " << f.addressing << ", device "
      << f.device << ", group " << f.group << "}";
}

// The "radios" label shows the addressing member.
inline void PrintTo(const PanelEnables& e, std::ostream* os) {
  *os << "{mode " << e.modeList << ", scene " << e.sceneList << ", dim " << e.dimValue << ", radios " << e.addressing
      << ", address " << e.addressList << ", group " << e.groupList << "}";
}

}  // namespace tkr
