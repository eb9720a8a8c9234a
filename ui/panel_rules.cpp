// The rules that tie the controls of the key-side panels together. They only
// set enabled states, list contents and frame looks; the handlers and the
// read-out wrap them with data exchange and the status line.
#include <array>
#include <span>
#include <string>

#include "i18n/mode_names.h"
#include "i18n/string_ids.h"
#include "config/key_side_codec.h"
#include "ui/frame_colors.h"
#include "ui/main_dialog.h"
#include "ui/resource.h"

namespace tkr {

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr int kRocker2 = 1;

using ControlKinds = std::span<const SideIds* const>;

constexpr std::array<const SideIds*, 2> kSceneControls = {&kSceneLabelIds, &kSceneListIds};
constexpr std::array<const SideIds*, 3> kDimControls = {&kValueLabelIds, &kSliderIds, &kValueTextIds};
// What a panel that has settings of its own always offers.
constexpr std::array<const SideIds*, 6> kChoiceControls = {&kModeLabelIds,    &kModeListIds,  &kRadioAllIds,
                                                           &kRadioSingleIds, &kRadioGroupIds, &kDevicesLabelIds};

constexpr bool HasScenes(int mode) { return mode == kModeSceneRecall || mode == kModeSceneRange; }

// Enabled address and group list per addressing choice.
struct AddressLists {
  bool address;
  bool group;
};
constexpr std::array<AddressLists, kAddressingChoiceCount> kAddressLists = {{
    {false, false},  // all devices
    {true, false},   // single device
    {false, true},   // group
}};

void EnableKinds(const CTKR20KonfiguratorDlg& dialog, int side, ControlKinds kinds, bool enable) {
  for (const SideIds* ids : kinds) dialog.EnableDlgItem((*ids)[side], enable);
}

// Enables what `mode` needs on a panel whose scene and dim controls are off,
// and gives a scene mode its fresh list.
void EnableForMode(CTKR20KonfiguratorDlg& dialog, int side, int mode) {
  if (HasScenes(mode)) {
    EnableKinds(dialog, side, kSceneControls, true);
    dialog.FillSceneListForMode(side, mode);
  }
  if (mode == kModeDirectLevel) EnableKinds(dialog, side, kDimControls, true);
}

}  // namespace

void CTKR20KonfiguratorDlg::SetFrameLook(int side, FrameLook look) {
  const COLORREF frame = look == FrameLook::Active ? kFrameTeal : kFrameSilver;
  const COLORREF text = look == FrameLook::Absent ? ::GetSysColor(COLOR_GRAYTEXT) : kBlack;
  ApplyGroupBoxStyle(m_keySideFrame[side], frame, text, LocalText(kStrKeySideCaptions[side]));
}

void CTKR20KonfiguratorDlg::EnableAddressLists(int side, int choice) {
  if (choice < 0 || choice >= kAddressingChoiceCount) return;
  EnableDlgItem(kAddressListIds[side], kAddressLists[choice].address);
  EnableDlgItem(kGroupListIds[side], kAddressLists[choice].group);
}

void CTKR20KonfiguratorDlg::ShowDimValue(int side, int percent) {
  SetDlgItemText(kValueTextIds[side], std::to_wstring(percent) + L"%");
}

void CTKR20KonfiguratorDlg::ApplyAddressingRule(int side) { EnableAddressLists(side, m_addressing[side]); }

void CTKR20KonfiguratorDlg::ApplyModeRuleA(int rocker) {
  const int side = ASideOf(rocker);
  EnableKinds(*this, side, kSceneControls, false);
  EnableKinds(*this, side, kDimControls, false);
  const int mode = m_modeCombo[side].GetCurSel();
  if (mode >= 0) {
    EnableForMode(*this, side, mode);
    FollowSideA(rocker);
  }
  ApplyAddressingRule(side);
}

void CTKR20KonfiguratorDlg::ApplyModeRuleB(int rocker) {
  const int side = BSideOf(rocker);
  EnableKinds(*this, side, kSceneControls, false);
  EnableKinds(*this, side, kDimControls, false);
  const int index = m_modeCombo[side].GetCurSel();
  SavedModeB(rocker) = index;
  if (index >= 0) EnableForMode(*this, side, ModeOfSelection(side, index));
  ApplyAddressingRule(side);
}

void CTKR20KonfiguratorDlg::FollowSideA(int rocker) {
  const int sideA = ASideOf(rocker);
  const int sideB = BSideOf(rocker);
  const win::CComboBox& listB = m_modeCombo[sideB];
  const int modeA = m_modeCombo[sideA].GetCurSel();
  if (modeA < 0) return;

  if (IsTwoButtonMode(modeA)) {
    // The rocker works as one two-button key: B only shows A's mode.
    const std::wstring name = m_modeCombo[sideA].GetLBText(modeA);
    listB.ResetContent();
    listB.AddString(name);
    listB.SetCurSel(0);
    EnableKinds(*this, sideB, kPanelControlKinds, false);
    SetFrameLook(sideB, FrameLook::FollowsA);
    return;
  }

  listB.ResetContent();
  AppendSideBModeNames(listB);
  const int saved = SavedModeB(rocker);
  listB.SetCurSel(saved >= 0 ? saved : -1);
  EnableKinds(*this, sideB, kChoiceControls, true);
  ApplyAddressingRule(sideB);

  const int modeB = ModeOfSelection(sideB, listB.GetCurSel());
  EnableKinds(*this, sideB, kSceneControls, HasScenes(modeB));
  // A language switch while A served the whole rocker leaves B's scene list
  // empty; a list without a selection would encode a nonsense scene.
  if (HasScenes(modeB) && m_sceneCombo[sideB].GetCount() == 0) EnableForMode(*this, sideB, modeB);
  if (modeB == kModeDirectLevel) EnableKinds(*this, sideB, kDimControls, true);
  SetFrameLook(sideB, FrameLook::Active);
}

void CTKR20KonfiguratorDlg::ApplyRockerCount(bool oneRocker) {
  const int sideA = ASideOf(kRocker2);
  const int sideB = BSideOf(kRocker2);
  if (oneRocker) {
    for (int side : {sideA, sideB}) EnableKinds(*this, side, kPanelControlKinds, false);
    EnableDlgItem(IDC_ROCKER1_FRAME, true);
    EnableDlgItem(IDC_ROCKER2_FRAME, false);
    SetFrameLook(sideA, FrameLook::Absent);
    SetFrameLook(sideB, FrameLook::Absent);
    return;
  }

  SetFrameLook(sideA, FrameLook::Active);
  SetFrameLook(sideB, FrameLook::Active);
  EnableKinds(*this, sideA, kChoiceControls, true);
  ApplyAddressingRule(sideA);
  // The content of the scene list is kept: it still belongs to 2A's mode.
  const int mode = m_modeCombo[sideA].GetCurSel();
  if (HasScenes(mode)) EnableKinds(*this, sideA, kSceneControls, true);
  if (mode == kModeDirectLevel) EnableKinds(*this, sideA, kDimControls, true);
  EnableDlgItem(IDC_ROCKER1_FRAME, true);
  EnableDlgItem(IDC_ROCKER2_FRAME, true);
  FollowSideA(kRocker2);
}

}  // namespace tkr
