// Control numbers of the four key-side panels, one table per kind of control,
// each indexed by key side (0 = 1A, 1 = 1B, 2 = 2A, 3 = 2B). Rockers are
// indexed 0 (rocker 1: sides 1A, 1B) and 1 (rocker 2: sides 2A, 2B).
#pragma once

#include <array>

#include "config/key_side_codec.h"

namespace tkr {

// Int forms of the key-side counts for loops over control tables.
inline constexpr int kSides = static_cast<int>(kKeySideCount);
inline constexpr int kRockers = static_cast<int>(kRockerCount);

using SideIds = std::array<int, kKeySideCount>;

inline constexpr SideIds kFrameIds = {1049, 1050, 1051, 1052};
inline constexpr SideIds kModeLabelIds = {1045, 1060, 1061, 1062};
inline constexpr SideIds kModeListIds = {1000, 1009, 1023, 1032};
inline constexpr SideIds kSceneLabelIds = {1046, 1063, 1064, 1065};
inline constexpr SideIds kSceneListIds = {1001, 1010, 1024, 1033};
inline constexpr SideIds kValueLabelIds = {1047, 1055, 1053, 1054};
inline constexpr SideIds kSliderIds = {1002, 1016, 1025, 1034};
inline constexpr SideIds kValueTextIds = {1008, 1022, 1031, 1040};
inline constexpr SideIds kDevicesLabelIds = {1048, 1056, 1057, 1058};
inline constexpr SideIds kRadioAllIds = {1003, 1017, 1026, 1035};
inline constexpr SideIds kRadioSingleIds = {1004, 1018, 1027, 1036};
inline constexpr SideIds kRadioGroupIds = {1005, 1019, 1028, 1037};
inline constexpr SideIds kAddressListIds = {1006, 1020, 1029, 1038};
inline constexpr SideIds kGroupListIds = {1007, 1021, 1030, 1039};

// Addressing choices (kAddressing*, config/key_side.h): the index of the
// checked radio of a panel.
inline constexpr int kAddressingChoiceCount = 3;

// The radio of `choice` (kAddressing*) on key side `side`.
constexpr int AddressingRadioId(int side, int choice) {
  constexpr std::array<const SideIds*, kAddressingChoiceCount> radios = {&kRadioAllIds, &kRadioSingleIds,
                                                                          &kRadioGroupIds};
  return (*radios[choice])[side];
}

// Every control of a panel except its frame, in the order the panel lists them.
inline constexpr std::array<const SideIds*, 13> kPanelControlKinds = {
    &kModeLabelIds,    &kModeListIds, &kSceneLabelIds,  &kSceneListIds,  &kValueLabelIds,
    &kSliderIds,       &kValueTextIds, &kDevicesLabelIds, &kRadioAllIds,  &kRadioSingleIds,
    &kRadioGroupIds,   &kAddressListIds, &kGroupListIds};

// Int forms of config/key_side.h's SideA, SideB and RockerOf.
constexpr int ASideOf(int rocker) { return rocker * 2; }
constexpr int BSideOf(int rocker) { return rocker * 2 + 1; }
constexpr int RockerOfSide(int side) { return side / 2; }
// Mode named by index `index` of side `side`'s mode list (kNoSelection for none).
constexpr int ModeOfSelection(int side, int index) {
  return ModeOfListIndex(KeySideAt(static_cast<std::size_t>(side)), index);
}

}  // namespace tkr
