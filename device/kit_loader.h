// The kit table of the real iowkit.dll (Windows only).
//
// LoadedKit() returns one table for the life of the process. Its functions
// load iowkit.dll on demand, from the executable's folder or System32 only
// (never the current folder or PATH), and resolve the ordinals 1, 2, 3, 4, 11
// all or nothing. While the library or one of its ordinals is missing, open
// returns null - exactly "no dongle attached" - and the next open tries the
// load again. No loader error box is ever shown. Once loaded, the library
// stays loaded until the process ends.
#pragma once

#include "device/kit.h"

namespace tkr {

const KitFunctions& LoadedKit();

// True once iowkit.dll is loaded with all five ordinals.
bool KitLibraryLoaded();

}  // namespace tkr
