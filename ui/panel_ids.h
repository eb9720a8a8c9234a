// Control numbers of the four key-side panels, one table per kind of control,
// each indexed by Index(KeySide). The numbers are named in ui/resource.h.
#pragma once

#include <array>

#include "block/key_side.h"
#include "ui/resource.h"

namespace tkr {

using SideIds = std::array<int, kKeySideCount>;

inline constexpr SideIds kFrameIds = {IDC_FRAME_1A, IDC_FRAME_1B, IDC_FRAME_2A, IDC_FRAME_2B};
inline constexpr SideIds kModeLabelIds = {IDC_MODE_LABEL_1A, IDC_MODE_LABEL_1B, IDC_MODE_LABEL_2A,
                                          IDC_MODE_LABEL_2B};
inline constexpr SideIds kModeListIds = {IDC_MODE_LIST_1A, IDC_MODE_LIST_1B, IDC_MODE_LIST_2A, IDC_MODE_LIST_2B};
inline constexpr SideIds kSceneLabelIds = {IDC_SCENE_LABEL_1A, IDC_SCENE_LABEL_1B, IDC_SCENE_LABEL_2A,
                                           IDC_SCENE_LABEL_2B};
inline constexpr SideIds kSceneListIds = {IDC_SCENE_LIST_1A, IDC_SCENE_LIST_1B, IDC_SCENE_LIST_2A,
                                          IDC_SCENE_LIST_2B};
inline constexpr SideIds kValueLabelIds = {IDC_VALUE_LABEL_1A, IDC_VALUE_LABEL_1B, IDC_VALUE_LABEL_2A,
                                           IDC_VALUE_LABEL_2B};
inline constexpr SideIds kSliderIds = {IDC_SLIDER_1A, IDC_SLIDER_1B, IDC_SLIDER_2A, IDC_SLIDER_2B};
inline constexpr SideIds kValueTextIds = {IDC_VALUE_TEXT_1A, IDC_VALUE_TEXT_1B, IDC_VALUE_TEXT_2A,
                                          IDC_VALUE_TEXT_2B};
inline constexpr SideIds kDevicesLabelIds = {IDC_DEVICES_LABEL_1A, IDC_DEVICES_LABEL_1B, IDC_DEVICES_LABEL_2A,
                                             IDC_DEVICES_LABEL_2B};
inline constexpr SideIds kRadioAllIds = {IDC_RADIO_ALL_1A, IDC_RADIO_ALL_1B, IDC_RADIO_ALL_2A, IDC_RADIO_ALL_2B};
inline constexpr SideIds kRadioSingleIds = {IDC_RADIO_SINGLE_1A, IDC_RADIO_SINGLE_1B, IDC_RADIO_SINGLE_2A,
                                            IDC_RADIO_SINGLE_2B};
inline constexpr SideIds kRadioGroupIds = {IDC_RADIO_GROUP_1A, IDC_RADIO_GROUP_1B, IDC_RADIO_GROUP_2A,
                                           IDC_RADIO_GROUP_2B};
inline constexpr SideIds kAddressListIds = {IDC_ADDRESS_LIST_1A, IDC_ADDRESS_LIST_1B, IDC_ADDRESS_LIST_2A,
                                            IDC_ADDRESS_LIST_2B};
inline constexpr SideIds kGroupListIds = {IDC_GROUP_LIST_1A, IDC_GROUP_LIST_1B, IDC_GROUP_LIST_2A,
                                          IDC_GROUP_LIST_2B};

// Addressing choices (kAddressing*, block/key_side.h): the index of the
// checked radio of a panel.
inline constexpr int kAddressingChoiceCount = 3;
inline constexpr std::array<const SideIds*, kAddressingChoiceCount> kAddressingRadios = {
    &kRadioAllIds, &kRadioSingleIds, &kRadioGroupIds};

// The radio of `choice` (kAddressing*) on key side `side`.
constexpr int AddressingRadioId(KeySide side, int choice) { return (*kAddressingRadios[choice])[Index(side)]; }

// Groups of control kinds that are enabled together.
template <std::size_t N>
using ControlKinds = std::array<const SideIds*, N>;
inline constexpr ControlKinds<2> kModeControls = {&kModeLabelIds, &kModeListIds};
inline constexpr ControlKinds<2> kSceneControls = {&kSceneLabelIds, &kSceneListIds};
inline constexpr ControlKinds<3> kDimControls = {&kValueLabelIds, &kSliderIds, &kValueTextIds};
inline constexpr ControlKinds<4> kAddressingControls = {&kDevicesLabelIds, &kRadioAllIds, &kRadioSingleIds,
                                                        &kRadioGroupIds};
// Every control of a panel except its frame, in the order the panel lists them.
inline constexpr ControlKinds<13> kPanelControlKinds = {
    &kModeLabelIds,    &kModeListIds,  &kSceneLabelIds,  &kSceneListIds,  &kValueLabelIds,
    &kSliderIds,       &kValueTextIds, &kDevicesLabelIds, &kRadioAllIds,  &kRadioSingleIds,
    &kRadioGroupIds,   &kAddressListIds, &kGroupListIds};

}  // namespace tkr
