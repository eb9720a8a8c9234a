// Encoding all four panels and the rocker choice into a ConfigBlock.
#pragma once

#include <array>

#include "config/key_side_codec.h"

namespace tkr {

using PanelValues = std::array<KeySidePanelValues, kKeySideCount>;

// Writes the rocker byte (low 8 bits of oneRocker: 0 two rockers, 1 one,
// 0xFF when no radio is checked) and the address and function bytes of
// slots 0..3. A B side whose A side serves the whole rocker gets a copy of
// the A side's bytes. Slots 4..15 are left alone.
void EncodePanels(const PanelValues& panels, int oneRocker, ConfigBlock& block);

// Rocker byte 0 means two rockers; every other value one rocker.
constexpr bool HasOneRocker(const ConfigBlock& block) { return block[kRockerByteIndex] != 0; }

}  // namespace tkr
