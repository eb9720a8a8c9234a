#include "config/panel_model.h"

#include <algorithm>

#include "config/dim_level.h"

namespace tkr {

namespace {

KeySidePanelValues& ValuesOf(PanelModel& model, KeySide side) { return model.sides[Index(side)]; }

// A list that holds fewer entries than an index shows no selection.
void FitSelections(PanelModel& model) {
  for (KeySide side : kKeySides) {
    int& scene = ValuesOf(model, side).sceneListIndex;
    if (scene >= SceneListSize(model.lists.sceneListMode[Index(side)])) scene = kNoSelection;
  }
}

// A scene mode gets its list with the first entry selected.
void FreshSceneList(PanelModel& model, KeySide side, int mode) {
  model.lists.sceneListMode[Index(side)] = mode;
  ValuesOf(model, side).sceneListIndex = 0;
}

// The B list as its A mode wants it: A's mode as its only entry while A
// serves the whole rocker, else the remembered B mode.
void FollowModeOfSideA(PanelModel& model, std::size_t rocker) {
  const int modeA = ModeOf(model, SideA(rocker));
  if (modeA < 0) return;
  const KeySide sideB = SideB(rocker);
  if (IsTwoButtonMode(modeA)) {
    model.lists.modeListB[rocker] = modeA;
    ValuesOf(model, sideB).modeListIndex = 0;
    return;
  }
  model.lists.modeListB[rocker] = kNoSelection;
  ValuesOf(model, sideB).modeListIndex = model.savedModeB[rocker];
  // A language switch while A served the whole rocker leaves B's scene list
  // empty; a list without a selection would encode a nonsense scene.
  const int modeB = ModeOf(model, sideB);
  if (HasSceneList(modeB) && model.lists.sceneListMode[Index(sideB)] == kNoSelection) {
    FreshSceneList(model, sideB, modeB);
  }
}

// The checks every edit of a side's own settings shares.
PanelEdit CheckEditable(const PanelModel& model, KeySide side) {
  // Tested first, so a following B side of an unused rocker 2 reports kSideNotInUse.
  if (!IsSideInUse(model, side)) return PanelEdit::kSideNotInUse;
  if (FollowsSideA(model, side)) return PanelEdit::kFollowsSideA;
  return PanelEdit::kDone;
}

// The entry of the device or group list.
PanelEdit SetEntry(PanelModel& model, KeySide side, int entry, int count, int KeySidePanelValues::*list) {
  if (const PanelEdit check = CheckEditable(model, side); check != PanelEdit::kDone) return check;
  if (entry < 0 || entry >= count) return PanelEdit::kOutOfRange;
  ValuesOf(model, side).*list = entry;
  return PanelEdit::kDone;
}

// Single device or group: the addressing and the entry of its list.
PanelEdit SetAddressed(PanelModel& model, KeySide side, int addressing, int entry, int count,
                       int KeySidePanelValues::*list) {
  const PanelEdit edit = SetEntry(model, side, entry, count, list);
  if (edit == PanelEdit::kDone) ValuesOf(model, side).addressing = addressing;
  return edit;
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

// The read-out sets the modes first, as a user would choose them: every side
// with settings of its own in a scene mode gets that mode's list (a B side
// that only follows keeps what its list holds), then the values go in.
void ShowBlock(const ConfigBlock& block, PanelModel& model) {
  model.oneRocker = block[kRockerByteIndex];
  std::array<DecodedKeySide, kKeySideCount> decoded{};
  for (KeySide side : kKeySides) {
    decoded[Index(side)] = DecodeKeySide(block, side);
    if (IsSideA(side)) {
      ValuesOf(model, side).modeListIndex = decoded[Index(side)].modeListIndex;
    } else {
      // Modes 0 and 1 are not in a B list: nothing is selected then.
      model.savedModeB[RockerOf(side)] = std::max(decoded[Index(side)].modeListIndex, kNoSelection);
    }
  }
  for (std::size_t rocker = 0; rocker < kRockerCount; ++rocker) FollowModeOfSideA(model, rocker);
  for (KeySide side : kKeySides) {
    const int mode = ModeOf(model, side);
    if (HasSceneList(mode) && !FollowsSideA(model, side)) model.lists.sceneListMode[Index(side)] = mode;
    ValuesOf(model, side).addressing = decoded[Index(side)].addressing;
    ShowSideValues(decoded[Index(side)], ValuesOf(model, side));
  }
  FitSelections(model);
}

void FitRockerChoiceToRadios(PanelModel& model) {
  if (model.oneRocker != 0 && model.oneRocker != 1) model.oneRocker = kNoSelection;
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
  if (HasSceneList(mode)) FreshSceneList(model, side, mode);
  if (IsSideA(side)) {
    FollowModeOfSideA(model, RockerOf(side));
  } else {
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

PanelEdit SetDeviceEntry(PanelModel& model, KeySide side, int device) {
  return SetEntry(model, side, device, kDeviceCount, &KeySidePanelValues::addressListIndex);
}

PanelEdit SetGroupEntry(PanelModel& model, KeySide side, int group) {
  return SetEntry(model, side, group, kGroupCount, &KeySidePanelValues::groupListIndex);
}

void SetOneRocker(PanelModel& model, bool oneRocker) {
  model.oneRocker = oneRocker ? 1 : 0;
  if (!oneRocker) FollowModeOfSideA(model, RockerOf(KeySide::k2A));
}

void ResetSelections(PanelModel& model) {
  for (KeySidePanelValues& values : model.sides) {
    values.modeListIndex = 0;
    values.sceneListIndex = 0;
    values.dimPosition = 0;
    values.addressListIndex = 0;
    values.groupListIndex = 0;
  }
  FitSelections(model);
}

void RefillListsForLanguage(PanelModel& model) {
  for (KeySide side : kKeySides) {
    const int mode = ModeOf(model, side);
    model.lists.sceneListMode[Index(side)] = HasSceneList(mode) ? mode : kNoSelection;
  }
  for (std::size_t rocker = 0; rocker < kRockerCount; ++rocker) {
    const int modeA = ModeOf(model, SideA(rocker));
    model.lists.modeListB[rocker] = IsTwoButtonMode(modeA) ? modeA : kNoSelection;
    if (IsTwoButtonMode(modeA)) ValuesOf(model, SideB(rocker)).modeListIndex = 0;
  }
  FitSelections(model);
}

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
