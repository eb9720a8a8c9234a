// The two frame colours of the key-side panels and rocker frames.
#pragma once

#include <windows.h>

#include <array>

#include "block/key_side.h"

namespace tkr {

inline constexpr COLORREF kFrameTeal = RGB(0, 137, 133);      // a key side in use
inline constexpr COLORREF kFrameSilver = RGB(192, 192, 192);  // a key side not in use

// Frame colours of the four key sides while connected (the A sides are in use
// until the read-out and the panel rules say otherwise) and while not.
inline constexpr std::array<COLORREF, kKeySideCount> kConnectedFrames = {kFrameTeal, kFrameSilver, kFrameTeal,
                                                                         kFrameSilver};
inline constexpr std::array<COLORREF, kKeySideCount> kIdleFrames = {kFrameSilver, kFrameSilver, kFrameSilver,
                                                                    kFrameSilver};

}  // namespace tkr
