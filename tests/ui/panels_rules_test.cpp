// The key-side panels driven as a user does: modes, scene lists, the B side
// following its A side, rocker count, sliders, addressing radios and the
// changes mark every edit sets.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/ui/main_dialog_fixture.h"
#include "ui/panel_ids.h"
#include "ui/resource.h"

namespace tkr::test {
namespace {

using enum KeySide;

// The B list lacks the two 2-button modes, so entry i stands for mode i + 2: entry 2 here is sent
// as mode 4 and entry 5 is the fixed level that an A list has at entry 7.
const std::vector<std::wstring> kGermanBModes = {L"DIMMEN 1-Tast-Bedienung", L"EIN/AUS 1-Tast-Bedienung",
                                                 L"SZENE aufrufen",          L"SPRINGE durch Szenen",
                                                 L"TOTMANN 1-Tast-Bedienung", L"Fester Dimmwert"};
// Same order as the German list, because an index has to name the same mode in both languages.
const std::vector<std::wstring> kEnglishBModes = {L"DIMMING 1-Button-Operation", L"ON/OFF 1-Button-Operation",
                                                  L"GO to scene",                L"JUMP through scenes",
                                                  L"DEADMAN 1-Button-Operation", L"OUTPUT set value"};

// The ids of `kinds` on `side`, sorted.
std::vector<int> Ids(KeySide side, std::initializer_list<const SideIds*> kinds) {
  // Each SideIds table holds one control id per key side, so Index(side) picks this side's control
  // out of each kind.
  std::vector<int> ids;
  for (const SideIds* kind : kinds) ids.push_back((*kind)[Index(side)]);
  std::sort(ids.begin(), ids.end());
  return ids;
}

// Takes its argument by value and sorts that copy. Vectors compare element by element, so both
// sides of a comparison have to be in the same order before EXPECT_EQ means "the same controls".
std::vector<int> Sorted(std::vector<int> ids) {
  std::sort(ids.begin(), ids.end());
  return ids;
}

using Panels = ConnectedDialog;

// All cases run on one dialog, so each starts from what the case before left behind. That is
// wanted here: 1A goes from mode 4 straight to mode 5 and must swap a 16-entry list for a 15-entry
// one.
TEST_F(Panels, ModeDecidesSceneListAndDimControls) {
  struct Case {
    KeySide side;
    int modeIndex;
    int sceneCount;  // 0: the scene list is off and not checked further
    // Texts of the first and last entry; together with the count they pin down the list without
    // spelling out all of it.
    std::wstring first, last;
    bool dim;
  };
  // Calling a scene offers 0 to 15, which is 16 entries. Jumping offers the end of a range that
  // starts at 0, and the smallest end is 1, so it has only 15. B sides reach the same modes two
  // entries earlier: 1B entry 2 behaves like 1A entry 4.
  const Case cases[] = {
      {k1A, 4, 16, L"Gehe zu 0", L"Gehe zu 15", false},  {k1A, 5, 15, L"Von 0 bis 1", L"Von 0 bis 15", false},
      {k1B, 2, 16, L"Gehe zu 0", L"Gehe zu 15", false},  {k2B, 3, 15, L"Von 0 bis 1", L"Von 0 bis 15", false},
      {k2A, 7, 0, L"", L"", true},                        {k1B, 5, 0, L"", L"", true},
      {k1A, 6, 0, L"", L"", false},                       {k2A, 2, 0, L"", L"", false},
  };
  for (const Case& c : cases) {
    const std::string where = SideName(c.side) + " list index " + std::to_string(c.modeIndex);
    const int sceneList = kSceneListIds[Index(c.side)];
    // Entry 5 exists only once the list has at least six entries, and a side that has not been in
    // a scene mode yet need not have them, hence the count check.
    if (ComboCount(ui->Hwnd(), sceneList) > 5) Select(ui->Dlg(), sceneList, 5);  // the fresh list must not keep it
    ui->SelectMode(c.side, c.modeIndex);
    const bool scenes = c.sceneCount > 0;
    EXPECT_EQ(IsEnabled(ui->Hwnd(), sceneList), scenes) << where;
    EXPECT_EQ(IsEnabled(ui->Hwnd(), kSceneLabelIds[Index(c.side)]), scenes) << where;
    // Slider, percent text and its label are switched together, so one expectation serves all
    // three.
    for (int id : {kSliderIds[Index(c.side)], kValueTextIds[Index(c.side)], kValueLabelIds[Index(c.side)]}) {
      EXPECT_EQ(IsEnabled(ui->Hwnd(), id), c.dim) << where << " control " << id;
    }
    // Outside the scene modes the list keeps its old entries and selection, so there is no fixed
    // content to compare with.
    if (!scenes) continue;
    EXPECT_EQ(ComboCount(ui->Hwnd(), sceneList), c.sceneCount) << where;
    EXPECT_EQ(ComboItem(ui->Hwnd(), sceneList, 0), c.first) << where;
    EXPECT_EQ(ComboItem(ui->Hwnd(), sceneList, c.sceneCount - 1), c.last) << where;
    // Catches a rebuild that carries the old selection over: with entry 5 chosen above, a list
    // left alone would still report 5.
    EXPECT_EQ(ComboSelection(ui->Hwnd(), sceneList), 0) << where;
  }
}

// While an A side is in mode 0 or 1 both keys act together, so its B side has nothing of its own
// to choose.
TEST_F(Panels, TwoButtonModeOnASideLeavesBOnlyShowingIt) {
  struct Case {
    KeySide sideA;
    int mode;
    std::wstring name;
  };
  const Case cases[] = {{k1A, 0, L"DIMMEN 2-Tast-Bedienung"},
                        {k1A, 1, L"EIN/AUS 2-Tast-Bedienung"},
                        {k2A, 0, L"DIMMEN 2-Tast-Bedienung"},
                        {k2A, 1, L"EIN/AUS 2-Tast-Bedienung"}};
  for (const Case& c : cases) {
    const KeySide sideB = SideB(RockerOf(c.sideA));
    const std::string where = SideName(c.sideA) + " in mode " + std::to_string(c.mode);
    // Gives B its own settings back first, so that every case enters the 2-button mode from a
    // 1-button mode. Without it the step from mode 0 to mode 1 would start with B already
    // mirroring.
    ui->SelectMode(c.sideA, 3);
    ui->SelectMode(c.sideA, c.mode);
    // The six B modes give way to a single entry, the name of A's mode, and that entry is
    // selected.
    EXPECT_EQ(ComboItems(ui->Hwnd(), kModeListIds[Index(sideB)]), std::vector<std::wstring>{c.name}) << where;
    EXPECT_EQ(ComboSelection(ui->Hwnd(), kModeListIds[Index(sideB)]), 0) << where;
    EXPECT_EQ(ui->EnabledControls(sideB), std::vector<int>{}) << where;
    // Silver with a black caption means "present but following A". An absent rocker has the same
    // silver frame but a grey caption, so both colours have to be checked.
    EXPECT_EQ(ui->Frame(sideB), (FrameColours{kSilver, RGB(0, 0, 0)})) << where;
  }
}

TEST_F(Panels, LeavingTwoButtonModeBringsBackTheBModeChosenBefore) {
  for (KeySide sideA : {k1A, k2A}) {
    const KeySide sideB = SideB(RockerOf(sideA));
    // Entry 3 differs from what the start block gives either B side (entry 1 for 1B, entry 2 for
    // 2B), so finding it again later proves that the user's choice was remembered and not the
    // block's bytes read anew.
    ui->SelectMode(sideB, 3);
    // This replaces B's list by one entry, so the choice has to survive somewhere other than in
    // the list itself.
    ui->SelectMode(sideA, 1);
    ui->SelectMode(sideA, 3);
    const std::string where = "rocker of " + SideName(sideA);
    EXPECT_EQ(ComboItems(ui->Hwnd(), kModeListIds[Index(sideB)]), kGermanBModes) << where;
    EXPECT_EQ(ComboSelection(ui->Hwnd(), kModeListIds[Index(sideB)]), 3) << where;
    // 1B addresses a single device, 2B all devices.
    std::vector<int> expected = Ids(sideB, {&kModeLabelIds, &kModeListIds, &kDevicesLabelIds, &kRadioAllIds,
                                            &kRadioSingleIds, &kRadioGroupIds, &kSceneLabelIds, &kSceneListIds});
    if (sideB == k1B) expected.push_back(kAddressListIds[Index(sideB)]);
    // Entry 3 is a scene mode, so the scene label and list belong to the expected set while the
    // three slider controls must be missing from it.
    EXPECT_EQ(Sorted(ui->EnabledControls(sideB)), Sorted(expected)) << where;
    EXPECT_EQ(ui->Frame(sideB), (FrameColours{kTeal, RGB(0, 0, 0)})) << where;
  }
}

TEST_F(Panels, RebuiltBListIsInTheCurrentLanguage) {
  // The switch comes before B's list is collapsed and refilled, so the six names have to be looked
  // up when the list is rebuilt and not kept from start-up.
  Command(ui->Dlg(), ID_LANGUAGE_ENGLISH);
  ui->SelectMode(k1A, 1);
  ui->SelectMode(k1A, 3);
  EXPECT_EQ(ComboItems(ui->Hwnd(), kModeListIds[Index(k1B)]), kEnglishBModes);
}

// A language switch empties the scene list of a B side that only mirrors its
// A side; when B gets its own scene mode back it needs a list to choose from.
TEST_F(Panels, BSceneListIsFilledAgainAfterALanguageSwitchWhileBMirroredA) {
  ui->SelectMode(k1B, 2);
  // A choice other than 0, so that the 0 expected further down can only come from a freshly filled
  // list.
  Select(ui->Dlg(), kSceneListIds[Index(k1B)], 7);
  ui->SelectMode(k1A, 0);
  Command(ui->Dlg(), ID_LANGUAGE_ENGLISH);
  ui->SelectMode(k1A, 3);
  EXPECT_TRUE(IsEnabled(ui->Hwnd(), kSceneListIds[Index(k1B)]));
  EXPECT_EQ(ComboCount(ui->Hwnd(), kSceneListIds[Index(k1B)]), 16);
  EXPECT_EQ(ComboItem(ui->Hwnd(), kSceneListIds[Index(k1B)], 0), L"Go to 0");
  // The selected entry is what goes out as the high half of the function byte: entry 0 gives 0x04,
  // while the earlier choice of 7 would have given 0x74.
  EXPECT_EQ(ComboSelection(ui->Hwnd(), kSceneListIds[Index(k1B)]), 0);
  ui->Transmit();
  EXPECT_EQ(ui->SwitchBlock()[FunctionByteIndex(Index(k1B))], 0x04) << "mode 4, scene 0";
}

// Switching rocker 2 off and on again has to work out from 2A's mode and addressing which controls
// come back; simply enabling everything would light up lists that the mode does not use.
TEST_F(Panels, RockerCountSwitchesRocker2OffAndRestoresItFromItsChoices) {
  struct Case {
    int modeIndex2A;
    std::vector<int> enabled2A;  // after "2 Tastwippen"; 2A addresses group 2
    bool twoBFollows;
  };
  // What 2A has enabled in every mode. The group list is part of it because 2A addresses a group
  // in the start block, and for the same reason the address list is not.
  const std::vector<int> base = Ids(k2A, {&kModeLabelIds, &kModeListIds, &kDevicesLabelIds, &kRadioAllIds,
                                          &kRadioSingleIds, &kRadioGroupIds, &kGroupListIds});
  // Adds the controls of one mode to the common set and sorts the result, since appending breaks
  // the order that Ids produced.
  auto with = [&](std::initializer_list<const SideIds*> more) {
    std::vector<int> ids = base;
    for (int id : Ids(k2A, more)) ids.push_back(id);
    return Sorted(ids);
  };
  // One case for each outcome: both scene modes, the fixed level, a mode with no extra controls,
  // and a 2-button mode in which 2B must stay off even though its rocker is back.
  const Case cases[] = {
      {4, with({&kSceneLabelIds, &kSceneListIds}), false},
      {5, with({&kSceneLabelIds, &kSceneListIds}), false},
      {7, with({&kValueLabelIds, &kSliderIds, &kValueTextIds}), false},
      {6, base, false},
      {0, base, true},
  };
  for (const Case& c : cases) {
    const std::string where = "2A list index " + std::to_string(c.modeIndex2A);
    ui->SelectMode(k2A, c.modeIndex2A);
    if (c.modeIndex2A == 4) Select(ui->Dlg(), kSceneListIds[Index(k2A)], 5);
    // Taken after the mode change and before the first click, so the comparison at the end covers
    // exactly the two rocker clicks.
    const auto rocker1 = std::make_pair(ui->EnabledControls(k1A), ui->EnabledControls(k1B));

    Click(ui->Dlg(), IDC_ONE_ROCKER);
    EXPECT_EQ(ui->EnabledControls(k2A), std::vector<int>{}) << where;
    EXPECT_EQ(ui->EnabledControls(k2B), std::vector<int>{}) << where;
    EXPECT_TRUE(IsEnabled(ui->Hwnd(), IDC_ROCKER1_FRAME)) << where;
    EXPECT_FALSE(IsEnabled(ui->Hwnd(), IDC_ROCKER2_FRAME)) << where;
    // The grey caption is what sets an absent panel apart from a B side that mirrors its A side.
    EXPECT_EQ(ui->Frame(k2A), (FrameColours{kSilver, ui->GreyText()})) << where;
    EXPECT_EQ(ui->Frame(k2B), (FrameColours{kSilver, ui->GreyText()})) << where;

    Click(ui->Dlg(), IDC_TWO_ROCKERS);
    EXPECT_EQ(Sorted(ui->EnabledControls(k2A)), c.enabled2A) << where;
    EXPECT_TRUE(IsEnabled(ui->Hwnd(), IDC_ROCKER2_FRAME)) << where;
    EXPECT_EQ(ui->Frame(k2A), (FrameColours{kTeal, RGB(0, 0, 0)})) << where;
    // With 2A in mode 0 the second rocker returns but 2B still follows 2A, so its frame stays
    // silver and its mode list disabled; only the caption turns black again.
    const FrameColours expected2B{c.twoBFollows ? kSilver : kTeal, RGB(0, 0, 0)};
    EXPECT_EQ(ui->Frame(k2B), expected2B) << where;
    EXPECT_EQ(IsEnabled(ui->Hwnd(), kModeListIds[Index(k2B)]), !c.twoBFollows) << where;
    // Coming back must not refill the scene list as a mode change does, because that would put the
    // selection back to 0.
    if (c.modeIndex2A == 4) { EXPECT_EQ(ComboSelection(ui->Hwnd(), kSceneListIds[Index(k2A)]), 5) << where; }
    EXPECT_EQ(std::make_pair(ui->EnabledControls(k1A), ui->EnabledControls(k1B)), rocker1)
        << where << ": rocker 1 is not touched";
  }
}

TEST_F(Panels, SliderShowsItsPositionAtEveryNotification) {
  struct Case {
    int position;
    WORD code;
  };
  // Covers both ends of the range and notifications from dragging, keys and the end of a move. The
  // text has to follow the thumb while it is still being dragged, not only at TB_ENDTRACK.
  const Case cases[] = {{37, TB_THUMBTRACK}, {100, TB_THUMBTRACK}, {100, TB_ENDTRACK},
                        {0, TB_LINEUP},      {64, TB_PAGEDOWN},    {1, TB_THUMBPOSITION}};
  for (KeySide side : kKeySides) {
    for (const Case& c : cases) {
      const std::string where =
          SideName(side) + " at " + std::to_string(c.position) + " code " + std::to_string(c.code);
      // Clears the changes mark, so each single notification has to set it again; otherwise the
      // first one would satisfy all the later checks.
      ui->State().ShowStatus(StatusKind::DataRead);
      Scroll(ui->Dlg(), kSliderIds[Index(side)], c.position, c.code);
      EXPECT_EQ(Text(ui->Hwnd(), kValueTextIds[Index(side)]), std::to_wstring(c.position) + L"%") << where;
      EXPECT_EQ(ui->State().SettingsChanged(), 1) << where;
      EXPECT_EQ(ui->StatusText(), kChangesMade) << where;
      EXPECT_EQ(ui->StatusIcon(), Icon::Changed) << where;
    }
  }
}

// Scroll messages reach the dialog with the sending control in lParam. Zero is what a window's own
// scroll bar sends, and the second message names a combo box; neither may be taken for a slider.
TEST_F(Panels, ScrollingAnythingButASliderChangesNothing) {
  ui->State().ShowStatus(StatusKind::DataRead);
  const std::wstring before = ui->PanelState();
  ::SendMessageW(ui->Hwnd(), WM_HSCROLL, MAKEWPARAM(TB_THUMBTRACK, 40), 0);
  ::SendMessageW(ui->Hwnd(), WM_HSCROLL, MAKEWPARAM(TB_THUMBTRACK, 40),
                 reinterpret_cast<LPARAM>(Item(ui->Hwnd(), kModeListIds[Index(k1A)])));
  EXPECT_EQ(ui->PanelState(), before);
  EXPECT_EQ(ui->State().SettingsChanged(), 0);
  EXPECT_EQ(ui->StatusText(), L"Daten gelesen");
}

TEST_F(Panels, EveryEditMarksTheSettingsAsChanged) {
  struct Case {
    std::string edit;
    std::function<void()> act;
  };
  // The order matters for the rocker buttons: "one rocker" comes first so that "two rockers" is a
  // real change, and the 2A slider is moved only after rocker 2 is back.
  const Case cases[] = {
      {"1A mode", [&] { ui->SelectMode(k1A, 6); }},
      {"2B mode", [&] { ui->SelectMode(k2B, 1); }},
      {"2B scene", [&] { Select(ui->Dlg(), kSceneListIds[Index(k2B)], 4); }},
      {"1A address", [&] { Select(ui->Dlg(), kAddressListIds[Index(k1A)], 9); }},
      {"2A group", [&] { Select(ui->Dlg(), kGroupListIds[Index(k2A)], 3); }},
      {"1A radio group", [&] { Click(ui->Dlg(), kRadioGroupIds[Index(k1A)]); }},
      {"1B radio all", [&] { Click(ui->Dlg(), kRadioAllIds[Index(k1B)]); }},
      {"one rocker", [&] { Click(ui->Dlg(), IDC_ONE_ROCKER); }},
      {"two rockers", [&] { Click(ui->Dlg(), IDC_TWO_ROCKERS); }},
      {"2A slider", [&] { Scroll(ui->Dlg(), kSliderIds[Index(k2A)], 12); }},
  };
  for (const Case& c : cases) {
    // Wipes the mark left by the previous edit, so every action has to set it by itself.
    ui->State().ShowStatus(StatusKind::DataRead);
    c.act();
    EXPECT_EQ(ui->State().SettingsChanged(), 1) << c.edit;
    EXPECT_TRUE(IsVisible(ui->Hwnd(), IDC_STATUS_TEXT)) << c.edit;
    EXPECT_EQ(ui->StatusText(), kChangesMade) << c.edit;
    EXPECT_EQ(ui->StatusIcon(), Icon::Changed) << c.edit;
  }
}

TEST_F(Panels, ModeChangeKeepsSliderAddressAndGroup) {
  struct Case {
    KeySide side;
    std::vector<int> modeIndexes;
  };
  // The 2B row visits all six of its entries. Both rows mix scene, level and plain modes, so each
  // kind is entered from another kind.
  const Case cases[] = {{k1A, {7, 2, 4, 5, 0, 3, 6}}, {k2B, {5, 0, 2, 3, 1, 4}}};
  for (const Case& c : cases) {
    // The values are set once, before the loop, and have to survive the whole chain of modes. The
    // lists of a kind of addressing not in use count too: 2B addresses all devices, yet its
    // address and group choices must be kept.
    Scroll(ui->Dlg(), kSliderIds[Index(c.side)], 40);
    Select(ui->Dlg(), kAddressListIds[Index(c.side)], 7);
    Select(ui->Dlg(), kGroupListIds[Index(c.side)], 3);
    for (int index : c.modeIndexes) {
      ui->SelectMode(c.side, index);
      const std::string where = SideName(c.side) + " list index " + std::to_string(index);
      EXPECT_EQ(SliderPosition(ui->Hwnd(), kSliderIds[Index(c.side)]), 40) << where;
      EXPECT_EQ(Text(ui->Hwnd(), kValueTextIds[Index(c.side)]), L"40%") << where;
      EXPECT_EQ(ComboSelection(ui->Hwnd(), kAddressListIds[Index(c.side)]), 7) << where;
      EXPECT_EQ(ComboSelection(ui->Hwnd(), kGroupListIds[Index(c.side)]), 3) << where;
    }
  }
}

TEST_F(Panels, SceneListIsRebuiltOnlyForSceneModes) {
  ui->SelectMode(k1A, 4);
  Select(ui->Dlg(), kSceneListIds[Index(k1A)], 9);
  // None of these modes uses scenes. Entry 9 and its text stay in the disabled list, whereas
  // entering a scene mode would refill it and select entry 0.
  for (int mode : {3, 7, 6, 2}) {
    ui->SelectMode(k1A, mode);
    EXPECT_EQ(ComboSelection(ui->Hwnd(), kSceneListIds[Index(k1A)]), 9) << "mode " << mode;
    EXPECT_EQ(ComboItem(ui->Hwnd(), kSceneListIds[Index(k1A)], 9), L"Gehe zu 9") << "mode " << mode;
  }
}

TEST_F(Panels, AddressingRadioEnablesItsList) {
  struct Case {
    // Points to a whole per-side table instead of one id, so the same rows serve all four sides.
    const SideIds* radios;
    bool addressList;
    bool groupList;
  };
  // Each list is switched on, off and on again, with "all" in between switching both off. No row
  // relies on the state a side had at the start.
  const Case cases[] = {
      {&kRadioSingleIds, true, false}, {&kRadioGroupIds, false, true}, {&kRadioAllIds, false, false},
      {&kRadioGroupIds, false, true},  {&kRadioSingleIds, true, false},
  };
  for (KeySide side : kKeySides) {
    for (const Case& c : cases) {
      const int radio = (*c.radios)[Index(side)];
      const std::string where = SideName(side) + " radio " + std::to_string(radio);
      Click(ui->Dlg(), radio);
      EXPECT_TRUE(IsChecked(ui->Hwnd(), radio)) << where;
      EXPECT_EQ(IsEnabled(ui->Hwnd(), kAddressListIds[Index(side)]), c.addressList) << where;
      EXPECT_EQ(IsEnabled(ui->Hwnd(), kGroupListIds[Index(side)]), c.groupList) << where;
    }
  }
}

}  // namespace
}  // namespace tkr::test
