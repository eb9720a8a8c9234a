// What the tests of the main dialog share.
#pragma once

#include "config/key_side.h"
#include "ui/main_dialog.h"
#include "ui/panel_ids.h"

namespace tkr {

// The tests walk the key sides by plain index 0..3 (1A, 1B, 2A, 2B).
inline constexpr int kSides = static_cast<int>(kKeySideCount);
constexpr int AddressingRadioId(int side, int choice) {
  return AddressingRadioId(KeySideAt(static_cast<std::size_t>(side)), choice);
}

}  // namespace tkr
