// A block said back in the set syntax: the rocker count, and per key side
// the fields that give it its settings, as a plan's setting cells and
// "tkr20 set" take them. A side that has no settings of its own (rocker 2 of
// a one-rocker switch, a B side that follows its A side) has none.
#pragma once

#include <array>
#include <string>

#include "block/config_block.h"
#include "block/key_side.h"

namespace tkr {

struct SettingCells {
  int rockers = 2;
  std::array<std::string, kKeySideCount> sides;  // "mode=go-to-scene scene=3 address=group:2", or empty
};

SettingCells SettingCellsOf(const ConfigBlock& block);

}  // namespace tkr
