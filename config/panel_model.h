// The four key sides as the panels show them, without any window: per side
// the mode list index, scene list index, dim percent, addressing, device and
// group, the rocker choice, the B mode each rocker remembers and what the
// lists hold; with the rules that derive one from another. The window edits
// this model and shows it in its controls; the console tool and the report
// read and edit the same model.
#pragma once

#include <array>

#include "block/mode_rules.h"
#include "config/block_encoding.h"
#include "config/key_side_codec.h"

namespace tkr {

// What the scene lists and the B mode lists hold, where it is more than the
// side's mode says: a side keeps its scene list when it leaves the scene
// modes, and until a language switch fills the lists anew.
struct PanelLists {
  // Per side, the scene mode (4 or 5) whose scene numbers its scene list
  // holds; kNoSelection: the list is empty. At start every side holds the list
  // of mode 4.
  std::array<int, kKeySideCount> sceneListMode = {kModeSceneRecall, kModeSceneRecall, kModeSceneRecall,
                                                  kModeSceneRecall};
  // Per rocker, the two-button mode (0 or 1) whose name alone the B list
  // holds while B follows its A side; kNoSelection: the B list offers modes
  // 2..7.
  std::array<int, kRockerCount> modeListB = {kNoSelection, kNoSelection};

  bool operator==(const PanelLists&) const = default;
};

struct PanelModel {
  // Values of the four panels (KeySidePanelValues: list indices, slider
  // position, checked addressing radio). The defaults are the window's start:
  // first entry of every list, slider 0, "Alle" checked.
  std::array<KeySidePanelValues, kKeySideCount> sides = StartSides();
  // Index of the checked rocker radio: 0 two rockers, 1 one rocker, any other
  // value neither radio checked (a rocker byte above 1 reads that way).
  int oneRocker = 0;
  // Per rocker, the B mode list index chosen last; it comes back when the A
  // side leaves the two-button modes.
  std::array<int, kRockerCount> savedModeB{};
  PanelLists lists;

  bool operator==(const PanelModel&) const = default;

  static constexpr std::array<KeySidePanelValues, kKeySideCount> StartSides() {
    std::array<KeySidePanelValues, kKeySideCount> sides{};
    for (KeySidePanelValues& side : sides) side = {0, 0, 0, kAddressingAll, 0, 0};
    return sides;
  }
};

// ---- rules that derive one value from another ----

// Rocker byte 0 shows two rockers; any other value one rocker.
constexpr bool ShowsOneRocker(const PanelModel& model) { return model.oneRocker != 0; }

// The mode a side's list selects (kNoSelection for none).
constexpr int ModeOf(const PanelModel& model, KeySide side) {
  return ModeOfListIndex(side, model.sides[Index(side)].modeListIndex);
}

// A B side whose A side is in mode 0 or 1 has no settings of its own: its list
// shows only the A mode and the transfer writes A's bytes into its slot.
constexpr bool FollowsSideA(const PanelModel& model, KeySide side) {
  return IsSideB(side) && IsTwoButtonMode(ModeOf(model, PartnerA(side)));
}

// Rocker 2 means nothing while the switch has one rocker.
constexpr bool IsSideInUse(const PanelModel& model, KeySide side) {
  return RockerOf(side) == 0 || !ShowsOneRocker(model);
}

// Whether a side can be edited: in use, and not only following its A side.
constexpr bool HasOwnSettings(const PanelModel& model, KeySide side) {
  return IsSideInUse(model, side) && !FollowsSideA(model, side);
}

// What a mode needs beside the mode list and the addressing.
struct ModeControls {
  bool sceneList;  // scene label and scene list
  bool dimValue;   // dim-value label, slider and its percent text
};
constexpr ModeControls ControlsForMode(int mode) { return {HasSceneList(mode), HasDimValue(mode)}; }

// Which address list an addressing choice uses. `known` is false for a value
// that no radio stands for; the lists then keep their state.
struct AddressListControls {
  bool known;
  bool addressList;
  bool groupList;
};
constexpr AddressListControls ControlsForAddressing(int addressing) {
  switch (addressing) {
    case kAddressingAll: return {true, false, false};
    case kAddressingSingle: return {true, true, false};
    case kAddressingGroup: return {true, false, true};
    default: return {false, false, false};
  }
}

// The controls of one panel that are enabled once the panel rules have run
// on this model (a connected window after a read-out or any edit).
struct PanelEnables {
  bool modeList = false;     // with the mode label
  bool sceneList = false;    // with the scene label
  bool dimValue = false;     // label, slider and percent text
  bool addressing = false;   // the three radios and the devices label
  bool addressList = false;
  bool groupList = false;

  bool operator==(const PanelEnables&) const = default;
};
PanelEnables EnabledControls(const PanelModel& model, KeySide side);

// ---- block <-> model ----

// Shows a block as the read-out does: the rocker choice, every side's
// addressing and mode, and the values the block names (scene in modes 4 and 5,
// dim percent in mode 7 with the first scene entry, device or group for that
// addressing). Values the block does not name keep what `model` had. A B side
// gets its own mode from its bytes as the remembered B index, and shows it
// unless it follows its A side. Every side in a scene mode that does not only
// follow its A side gets that mode's scene list; a selection that its list
// cannot show becomes none.
void ShowBlock(const ConfigBlock& block, PanelModel& model);
// The rocker radios check one of the two or neither: a rocker choice above 1
// becomes neither (-1), which encodes as 0xFF, as the panels read it back.
// The console tool keeps the byte it read.
void FitRockerChoiceToRadios(PanelModel& model);
// The model of a block shown on the start model.
PanelModel ModelOfBlock(const ConfigBlock& block);

// Encodes the model into the rocker byte and slots 0..3 exactly as the
// transfer does; slots 4..15 keep their bytes.
void EncodeModel(const PanelModel& model, ConfigBlock& block);

// ---- edits (what the console tool changes; the window's panels offer the same) ----

enum class PanelEdit {
  kDone,
  kSideNotInUse,     // rocker 2 on a one-rocker switch
  kFollowsSideA,     // a B side while its A side is in mode 0 or 1
  kModeNotOffered,   // not a mode of this side (B sides offer 2..7)
  kNoSceneList,      // the side's mode has no scene list
  kOutOfRange,       // scene, percent, device or group outside its range
};

// Sets a side's mode by number as choosing it in the list does: a scene mode
// gets its list with the first entry; a B side remembers its choice; an A side
// makes its B side follow it or show the remembered B mode again (with a
// fresh scene list if its scene mode found its list empty).
PanelEdit SetMode(PanelModel& model, KeySide side, int mode);
// Scene number as the list shows it: 0..15 in mode 4, 1..15 in mode 5.
PanelEdit SetSceneNumber(PanelModel& model, KeySide side, int sceneNumber);
// Dim percent 0..100 (the slider keeps it in every mode; mode 7 writes it).
PanelEdit SetDimPercent(PanelModel& model, KeySide side, int percent);
PanelEdit SetAllDevices(PanelModel& model, KeySide side);
PanelEdit SetDevice(PanelModel& model, KeySide side, int device);  // 0..63
PanelEdit SetGroup(PanelModel& model, KeySide side, int group);    // 0..15
// The entry of the device or group list alone, as choosing it in the list
// does: the addressing stays what its radio says.
PanelEdit SetDeviceEntry(PanelModel& model, KeySide side, int device);  // 0..63
PanelEdit SetGroupEntry(PanelModel& model, KeySide side, int group);    // 0..15
// Two rockers again bring rocker 2's B side back as its A side's mode wants it.
void SetOneRocker(PanelModel& model, bool oneRocker);

// ---- what the window does to all panels at once ----

// Every list back to its first entry and every slider to 0, as a disconnect
// leaves the panels; the addressing, the rocker choice, the remembered B
// modes and what the lists hold stay.
void ResetSelections(PanelModel& model);
// A language switch fills the lists anew: a side's scene list only while its
// mode has one (others are left empty, without a selection), and each B list
// from its A side's mode. Every selection that the lists still hold stays.
void RefillListsForLanguage(PanelModel& model);

// ---- read-only facts per side (report, console tool) ----

struct KeySideFacts {
  KeySide side = KeySide::k1A;
  bool inUse = true;          // false: rocker 2 on a one-rocker switch
  bool followsSideA = false;  // B only follows A (writes A's bytes)
  int mode = kNoSelection;    // mode number; a following B side shows A's mode
  int sceneNumber = kNoSelection;  // scene number in modes 4 and 5, else kNoSelection
  int dimPercent = 0;         // the slider's percent; written in mode 7 only
  int addressing = kAddressingAll;  // kAddressing*, other values: none chosen
  int device = kNoSelection;  // 0..63 for single addressing, else kNoSelection
  int group = kNoSelection;   // 0..15 for group addressing, else kNoSelection

  bool operator==(const KeySideFacts&) const = default;
};
KeySideFacts FactsOf(const PanelModel& model, KeySide side);

}  // namespace tkr
