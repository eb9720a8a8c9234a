// The rules that tie the controls of the key-side panels together. They only
// set enabled states, list contents and frame looks; the handlers and the
// read-out wrap them with data exchange and the status line. What a mode or an
// addressing choice needs comes from the panel model's rules.
#include <span>
#include <string>

#include "config/panel_model.h"
#include "i18n/string_ids.h"
#include "platform/list_fill.h"
#include "ui/frame_colors.h"
#include "ui/main_dialog.h"
#include "ui/resource.h"

namespace tkr {

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr std::size_t kRocker2 = 1;

}  // namespace

void CTKR20KonfiguratorDlg::SetFrameLook(KeySide side, FrameLook look) {
  const COLORREF frame = look == FrameLook::Active ? kFrameTeal : kFrameSilver;
  const COLORREF text = look == FrameLook::Absent ? ::GetSysColor(COLOR_GRAYTEXT) : kBlack;
  ApplyGroupBoxStyle(m_keySideFrame[Index(side)], frame, text, LocalText(kStrKeySideCaptions[Index(side)]));
}

void CTKR20KonfiguratorDlg::EnableAddressLists(KeySide side, int choice) {
  const AddressListControls lists = ControlsForAddressing(choice);
  if (!lists.known) return;
  EnableDlgItem(kAddressListIds[Index(side)], lists.addressList);
  EnableDlgItem(kGroupListIds[Index(side)], lists.groupList);
}

void CTKR20KonfiguratorDlg::ShowDimValue(KeySide side, int percent) {
  ShowText(kValueTextIds[Index(side)], std::to_wstring(percent) + L"%");
}

void CTKR20KonfiguratorDlg::ApplyAddressingRule(KeySide side) {
  EnableAddressLists(side, m_panels.sides[Index(side)].addressing);
}

// Enables what `mode` needs on a panel whose scene and dim controls are off,
// and gives a scene mode its fresh list.
void CTKR20KonfiguratorDlg::EnableForMode(KeySide side, int mode) {
  const ModeControls needs = ControlsForMode(mode);
  if (needs.sceneList) {
    EnableKinds(side, kSceneControls, true);
    FillSceneListForMode(side, mode);
  }
  if (needs.dimValue) EnableKinds(side, kDimControls, true);
}

void CTKR20KonfiguratorDlg::ApplyModeRuleA(std::size_t rocker) {
  const KeySide side = SideA(rocker);
  EnableKinds(side, kSceneControls, false);
  EnableKinds(side, kDimControls, false);
  const int mode = ModeOfListIndex(side, m_modeCombo[Index(side)].GetCurSel());
  if (mode != kNoSelection) {
    EnableForMode(side, mode);
    FollowSideA(rocker);
  }
  ApplyAddressingRule(side);
}

void CTKR20KonfiguratorDlg::ApplyModeRuleB(std::size_t rocker) {
  const KeySide side = SideB(rocker);
  EnableKinds(side, kSceneControls, false);
  EnableKinds(side, kDimControls, false);
  const int index = m_modeCombo[Index(side)].GetCurSel();
  m_panels.savedModeB[rocker] = index;
  if (index >= 0) EnableForMode(side, ModeOfListIndex(side, index));
  ApplyAddressingRule(side);
}

void CTKR20KonfiguratorDlg::FollowSideA(std::size_t rocker) {
  const KeySide sideA = SideA(rocker);
  const KeySide sideB = SideB(rocker);
  const win::CComboBox& listA = m_modeCombo[Index(sideA)];
  const win::CComboBox& listB = m_modeCombo[Index(sideB)];
  const int modeA = ModeOfListIndex(sideA, listA.GetCurSel());
  if (modeA == kNoSelection) return;

  if (IsTwoButtonMode(modeA)) {
    // The rocker works as one two-button key: B only shows A's mode.
    const std::wstring name = listA.GetLBText(ModeListIndex(sideA, modeA));
    win::ReplaceItems(listB, std::span(&name, 1));
    listB.SetCurSel(0);
    EnableKinds(sideB, kPanelControlKinds, false);
    SetFrameLook(sideB, FrameLook::FollowsA);
    return;
  }

  win::ReplaceItems(listB, ModeNamesFrom(kFirstSideBMode));
  const int saved = m_panels.savedModeB[rocker];
  listB.SetCurSel(saved >= 0 ? saved : kNoSelection);
  EnableKinds(sideB, kChoiceControls, true);
  ApplyAddressingRule(sideB);

  const int modeB = ModeOfListIndex(sideB, listB.GetCurSel());
  const ModeControls needs = ControlsForMode(modeB);
  EnableKinds(sideB, kSceneControls, needs.sceneList);
  // A language switch while A served the whole rocker leaves B's scene list
  // empty; a list without a selection would encode a nonsense scene.
  if (needs.sceneList && m_sceneCombo[Index(sideB)].GetCount() == 0) EnableForMode(sideB, modeB);
  if (needs.dimValue) EnableKinds(sideB, kDimControls, true);
  SetFrameLook(sideB, FrameLook::Active);
}

void CTKR20KonfiguratorDlg::ApplyRockerCount(bool oneRocker) {
  const KeySide sideA = SideA(kRocker2);
  const KeySide sideB = SideB(kRocker2);
  if (oneRocker) {
    for (KeySide side : {sideA, sideB}) EnableKinds(side, kPanelControlKinds, false);
    EnableDlgItem(IDC_ROCKER1_FRAME, true);
    EnableDlgItem(IDC_ROCKER2_FRAME, false);
    SetFrameLook(sideA, FrameLook::Absent);
    SetFrameLook(sideB, FrameLook::Absent);
    return;
  }

  SetFrameLook(sideA, FrameLook::Active);
  SetFrameLook(sideB, FrameLook::Active);
  EnableKinds(sideA, kChoiceControls, true);
  ApplyAddressingRule(sideA);
  // The content of the scene list is kept: it still belongs to 2A's mode.
  const ModeControls needs = ControlsForMode(ModeOfListIndex(sideA, m_modeCombo[Index(sideA)].GetCurSel()));
  if (needs.sceneList) EnableKinds(sideA, kSceneControls, true);
  if (needs.dimValue) EnableKinds(sideA, kDimControls, true);
  EnableDlgItem(IDC_ROCKER1_FRAME, true);
  EnableDlgItem(IDC_ROCKER2_FRAME, true);
  FollowSideA(kRocker2);
}

}  // namespace tkr
