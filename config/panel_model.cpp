/*
 * Reads a configuration block into the panel model, applies edits to single sides and reports the
 * result per side or as a block. An edit of a side's own settings passes CheckEditable and then
 * its own range or mode test before it writes, so a refused edit leaves the model as it was. What
 * a B list shows depends on the A mode and on the index kept in savedModeB, so both loading a
 * block and changing an A mode end in FollowModeOfSideA.
 */
#include "config/panel_model.h"

#include <algorithm>

#include "config/dim_level.h"

namespace tkr {

namespace {

KeySidePanelValues& ValuesOf(PanelModel& model, KeySide side) { return model.sides[Index(side)]; }

// The B list as the panel rules rebuild it from the A mode: A's mode as its
// only entry while A serves the whole rocker, else the remembered B mode.
void FollowModeOfSideA(PanelModel& model, std::size_t rocker) {
  const int modeA = ModeOf(model, SideA(rocker));
  // With nothing selected on A there is no mode to follow, so the B list keeps its entry.
  if (modeA < 0) return;
  // While A serves the whole rocker, index 0 stands for A's mode, although ModeOf would turn it
  // into 2 for a B side; ask FollowsSideA before trusting a B mode. With a saved index of 3,
  // moving A from mode 1 to mode 4 brings B back to mode 5.
  ValuesOf(model, SideB(rocker)).modeListIndex = IsTwoButtonMode(modeA) ? 0 : model.savedModeB[rocker];
}

// The checks every edit of a side's own settings shares.
PanelEdit CheckEditable(const PanelModel& model, KeySide side) {
  // Tested first, so a following B side of an unused rocker 2 reports kSideNotInUse.
  if (!IsSideInUse(model, side)) return PanelEdit::kSideNotInUse;
  if (FollowsSideA(model, side)) return PanelEdit::kFollowsSideA;
  return PanelEdit::kDone;
}

// Single device or group: the addressing and the entry of its list.
PanelEdit SetAddressed(PanelModel& model, KeySide side, int addressing, int entry, int count,
                       int KeySidePanelValues::*list) {
  if (const PanelEdit check = CheckEditable(model, side); check != PanelEdit::kDone) return check;
  // Both lists start at 0, so the entry is the device or group number itself: device 63 passes, 64
  // is refused.
  if (entry < 0 || entry >= count) return PanelEdit::kOutOfRange;
  KeySidePanelValues& values = ValuesOf(model, side);
  values.addressing = addressing;
  // Only the chosen list moves. Going from device 12 to group 3 leaves 12 in the address list for
  // a later return.
  values.*list = entry;
  return PanelEdit::kDone;
}

void ShowSideValues(const DecodedKeySide& decoded, KeySidePanelValues& values) {
  if (HasSceneList(decoded.mode)) values.sceneListIndex = decoded.sceneListIndex;
  if (HasDimValue(decoded.mode)) {
    values.dimPosition = decoded.dimPercent;
    // Mode 7 has no scene list; the reset drops an entry that an earlier block may have left in
    // the model.
    values.sceneListIndex = 0;
  }
  if (decoded.addressing == kAddressingSingle) values.addressListIndex = decoded.singleAddress;
  if (decoded.addressing == kAddressingGroup) values.groupListIndex = decoded.group;
}

}  // namespace

PanelEnables EnabledControls(const PanelModel& model, KeySide side) {
  if (!HasOwnSettings(model, side)) return {};
  const KeySidePanelValues& values = model.sides[Index(side)];
  // With no mode selected ModeOf gives -1, which turns off the scene list and dim value but leaves
  // the mode list and addressing usable.
  const ModeControls mode = ControlsForMode(ModeOf(model, side));
  const AddressListControls lists = ControlsForAddressing(values.addressing);
  return {true, mode.sceneList, mode.dimValue, true, lists.addressList, lists.groupList};
}

void ShowBlock(const ConfigBlock& block, PanelModel& model) {
  model.oneRocker = block[kRockerByteIndex];
  for (KeySide side : kKeySides) {
    const DecodedKeySide decoded = DecodeKeySide(block, side);
    KeySidePanelValues& values = ValuesOf(model, side);
    values.addressing = decoded.addressing;
    if (IsSideA(side)) {
      values.modeListIndex = decoded.modeListIndex;
    } else {
      // Modes 0 and 1 are not in a B list: nothing is selected then.
      model.savedModeB[RockerOf(side)] = std::max(decoded.modeListIndex, kNoSelection);
    }
    ShowSideValues(decoded, values);
  }
  // Runs after the loop above because it needs both the A mode and the saved B index of this
  // block.
  for (std::size_t rocker = 0; rocker < kRockerCount; ++rocker) FollowModeOfSideA(model, rocker);
}

PanelModel ModelOfBlock(const ConfigBlock& block) {
  PanelModel model;
  ShowBlock(block, model);
  return model;
}

// savedModeB is not passed on, so a B mode remembered behind a two-button A side does not reach
// the block.
void EncodeModel(const PanelModel& model, ConfigBlock& block) { EncodePanels(model.sides, model.oneRocker, block); }

PanelEdit SetMode(PanelModel& model, KeySide side, int mode) {
  if (const PanelEdit check = CheckEditable(model, side); check != PanelEdit::kDone) return check;
  if (!OffersMode(side, mode)) return PanelEdit::kModeNotOffered;
  KeySidePanelValues& values = ValuesOf(model, side);
  values.modeListIndex = ModeListIndex(side, mode);
  // An index can't carry over between the scene modes: entry 15 is valid in mode 4 but lies past
  // the fifteen entries of mode 5.
  if (HasSceneList(mode)) values.sceneListIndex = 0;  // a fresh list, first entry selected
  if (IsSideA(side)) {
    FollowModeOfSideA(model, RockerOf(side));
  } else {
    // CheckEditable has already turned away a following B side, so the index 0 that stands for A's
    // mode never overwrites the saved choice here.
    model.savedModeB[RockerOf(side)] = values.modeListIndex;
  }
  return PanelEdit::kDone;
}

PanelEdit SetSceneNumber(PanelModel& model, KeySide side, int sceneNumber) {
  if (const PanelEdit check = CheckEditable(model, side); check != PanelEdit::kDone) return check;
  const int mode = ModeOf(model, side);
  if (!HasSceneList(mode)) return PanelEdit::kNoSceneList;
  // The lower bound depends on the mode: scene 0 is accepted in mode 4 and refused in mode 5,
  // where scene 1 becomes index 0 and scene 15 index 14.
  if (sceneNumber < FirstSceneNumber(mode) || sceneNumber > kLastSceneNumber) return PanelEdit::kOutOfRange;
  ValuesOf(model, side).sceneListIndex = sceneNumber - FirstSceneNumber(mode);
  return PanelEdit::kDone;
}

PanelEdit SetDimPercent(PanelModel& model, KeySide side, int percent) {
  if (const PanelEdit check = CheckEditable(model, side); check != PanelEdit::kDone) return check;
  if (percent < 0 || percent > kMaxPercent) return PanelEdit::kOutOfRange;
  ValuesOf(model, side).dimPosition = percent;
  return PanelEdit::kDone;
}

PanelEdit SetAllDevices(PanelModel& model, KeySide side) {
  if (const PanelEdit check = CheckEditable(model, side); check != PanelEdit::kDone) return check;
  ValuesOf(model, side).addressing = kAddressingAll;
  return PanelEdit::kDone;
}

PanelEdit SetDevice(PanelModel& model, KeySide side, int device) {
  return SetAddressed(model, side, kAddressingSingle, device, kDeviceCount, &KeySidePanelValues::addressListIndex);
}

PanelEdit SetGroup(PanelModel& model, KeySide side, int group) {
  return SetAddressed(model, side, kAddressingGroup, group, kGroupCount, &KeySidePanelValues::groupListIndex);
}

// Leaves the sides of rocker 2 untouched, so their settings are there again when two rockers are
// chosen.
void SetOneRocker(PanelModel& model, bool oneRocker) { model.oneRocker = oneRocker ? 1 : 0; }

KeySideFacts FactsOf(const PanelModel& model, KeySide side) {
  KeySideFacts facts;
  facts.side = side;
  facts.inUse = IsSideInUse(model, side);
  facts.followsSideA = FollowsSideA(model, side);
  // A following B side is written as its A side's bytes: it shows A's values.
  const KeySide shown = facts.followsSideA ? PartnerA(side) : side;
  const KeySidePanelValues& values = model.sides[Index(shown)];
  facts.mode = ModeOf(model, shown);
  // A negative index means no entry. Without this test, -1 in mode 5 would be reported as scene 0.
  if (HasSceneList(facts.mode) && values.sceneListIndex >= 0) {
    facts.sceneNumber = values.sceneListIndex + FirstSceneNumber(facts.mode);
  }
  facts.dimPercent = values.dimPosition;
  facts.addressing = values.addressing;
  // The list that the addressing doesn't use may still hold an old entry, which must not be
  // reported.
  if (values.addressing == kAddressingSingle) facts.device = values.addressListIndex;
  if (values.addressing == kAddressingGroup) facts.group = values.groupListIndex;
  return facts;
}

}  // namespace tkr
