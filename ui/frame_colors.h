// The two frame colours of the key-side panels and rocker frames.
#pragma once

#include <windows.h>

namespace tkr {

inline constexpr COLORREF kFrameTeal = RGB(0, 137, 133);      // a key side in use
inline constexpr COLORREF kFrameSilver = RGB(192, 192, 192);  // a key side not in use

}  // namespace tkr
