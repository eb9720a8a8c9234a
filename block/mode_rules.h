// What each mode of a key side means for its panel: which modes have a scene
// list and where it starts, which have a dim value, which a B side offers,
// and which make the rocker one two-button key. Every rule about modes lives
// here once; the codec, the panel model, the window and the console tool ask.
#pragma once

#include "block/key_side.h"

namespace tkr {

inline constexpr int kModeSwitch2Button = 1;  // the last two-button mode (mode 0 dims, 1 switches)
inline constexpr int kModeSceneRecall = 4;
inline constexpr int kModeSceneRange = 5;
inline constexpr int kModeDirectLevel = 7;
inline constexpr int kModeCount = 8;
// B sides offer modes 2..7 only; their mode list starts at mode 2.
inline constexpr int kFirstSideBMode = 2;

inline constexpr int kNoSelection = -1;  // a list without a selected entry

inline constexpr int kLastSceneNumber = 15;
inline constexpr int kDeviceCount = 64;  // short addresses 0..63
inline constexpr int kGroupCount = 16;   // groups 0..15

constexpr bool IsMode(int mode) { return mode >= 0 && mode < kModeCount; }

// Modes 0 and 1 use both sides of the rocker: its B side has no settings of
// its own and only shows the A side's mode.
constexpr bool IsTwoButtonMode(int mode) { return mode >= 0 && mode <= kModeSwitch2Button; }

// Mode 4 recalls one of the scenes 0..15; mode 5 steps through 0..N, N from 1.
constexpr bool HasSceneList(int mode) { return mode == kModeSceneRecall || mode == kModeSceneRange; }
// The scene number of the first list entry; entry i names scene i + first.
constexpr int FirstSceneNumber(int mode) { return mode == kModeSceneRange ? 1 : 0; }
constexpr int SceneListSize(int mode) { return HasSceneList(mode) ? kLastSceneNumber - FirstSceneNumber(mode) + 1 : 0; }

// Only mode 7 sets a fixed level, the panel's dim value.
constexpr bool HasDimValue(int mode) { return mode == kModeDirectLevel; }

constexpr int FirstModeOffered(KeySide side) { return IsSideA(side) ? 0 : kFirstSideBMode; }
constexpr bool OffersMode(KeySide side, int mode) { return mode >= FirstModeOffered(side) && mode < kModeCount; }
constexpr int ModeListSize(KeySide side) { return kModeCount - FirstModeOffered(side); }

// Mode list index <-> mode number for a key side (A: same; B: offset by 2).
// An index below 0 means no selection.
constexpr int ModeListIndex(KeySide side, int mode) { return mode - FirstModeOffered(side); }
constexpr int ModeOfListIndex(KeySide side, int index) {
  return index < 0 ? kNoSelection : index + FirstModeOffered(side);
}

// The transfer writes a B side as a copy of its A side's bytes when the A
// list index is 0 or 1, and also when the A list has no selection: then there
// is no A mode that would give B settings of its own. This is where it differs
// from IsTwoButtonMode, which the panels follow: with nothing selected on A
// the B panel keeps its own mode list, yet the transfer still copies A.
constexpr bool TransferCopiesSideA(int sideAModeListIndex) { return sideAModeListIndex <= kModeSwitch2Button; }

}  // namespace tkr
