// The key-side panels as a view of m_panels: ShowPanels makes every panel
// control show the model. Each part sets only what differs from what the
// controls show, so a call after a small edit touches little.
#include <span>
#include <string>

#include "config/panel_model.h"
#include "i18n/mode_names.h"
#include "i18n/string_ids.h"
#include "i18n/wide_text.h"
#include "platform/list_fill.h"
#include "ui/frame_colors.h"
#include "ui/main_dialog.h"
#include "ui/resource.h"

namespace tkr {

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);

// Which control kinds each field of PanelEnables switches.
struct EnableKinds {
  bool PanelEnables::*field;
  std::span<const SideIds* const> kinds;
};
constexpr const SideIds* kAddressListKinds[] = {&kAddressListIds};
constexpr const SideIds* kGroupListKinds[] = {&kGroupListIds};
constexpr EnableKinds kEnableKinds[] = {
    {&PanelEnables::modeList, kModeControls},          {&PanelEnables::sceneList, kSceneControls},
    {&PanelEnables::dimValue, kDimControls},           {&PanelEnables::addressing, kAddressingControls},
    {&PanelEnables::addressList, kAddressListKinds},   {&PanelEnables::groupList, kGroupListKinds},
};

}  // namespace

void CTKR20KonfiguratorDlg::ShowPanels() {
  ShowPanelLists();
  UpdateData(false);
  ShowPanelEnables();
  ShowFrameLooks();
}

// Lists are filled only where what they should hold differs from what they
// hold; the selections follow in the data exchange.
void CTKR20KonfiguratorDlg::ShowPanelLists() {
  const PanelLists& lists = m_panels.lists;
  const bool fillAll = !m_shownLists.has_value();
  if (fillAll) {
    const std::vector<std::wstring> namesA = ModeNamesFrom(0);
    for (std::size_t rocker = 0; rocker < kRockerCount; ++rocker) {
      win::ReplaceItems(m_modeCombo[Index(SideA(rocker))], namesA);
    }
  }
  for (std::size_t rocker = 0; rocker < kRockerCount; ++rocker) {
    if (fillAll || m_shownLists->modeListB[rocker] != lists.modeListB[rocker]) ShowModeListB(rocker);
  }
  for (KeySide side : kKeySides) {
    if (fillAll || m_shownLists->sceneListMode[Index(side)] != lists.sceneListMode[Index(side)]) {
      ShowSceneList(side);
    }
  }
  m_shownLists = lists;
}

// The B modes, or the A side's two-button mode alone while B follows it.
void CTKR20KonfiguratorDlg::ShowModeListB(std::size_t rocker) {
  const win::CComboBox& list = m_modeCombo[Index(SideB(rocker))];
  const int followed = m_panels.lists.modeListB[rocker];
  if (followed == kNoSelection) {
    win::ReplaceItems(list, ModeNamesFrom(kFirstSideBMode));
    return;
  }
  const std::wstring name(ModeNames(LanguageIdOf(m_language))[static_cast<std::size_t>(followed)]);
  win::ReplaceItems(list, std::span(&name, 1));
}

void CTKR20KonfiguratorDlg::ShowSceneList(KeySide side) {
  const int mode = m_panels.lists.sceneListMode[Index(side)];
  const win::CComboBox& list = m_sceneCombo[Index(side)];
  if (HasSceneList(mode)) {
    win::ReplaceItems(list, SceneListItems(mode));
  } else {
    list.ResetContent();
  }
}

// Not connected nothing; connected but not read yet only what connecting
// makes usable; from then on what the model's rules give.
PanelEnables CTKR20KonfiguratorDlg::EnablesShown(KeySide side) const {
  switch (m_panelsLook) {
    case PanelsLook::Idle:
      return {};
    case PanelsLook::Connected: {
      PanelEnables choices;
      choices.modeList = choices.addressing = IsSideA(side);
      return choices;
    }
    default:
      return EnabledControls(m_panels, side);
  }
}

void CTKR20KonfiguratorDlg::ShowPanelEnables() {
  for (KeySide side : kKeySides) {
    const PanelEnables enables = EnablesShown(side);
    for (const EnableKinds& entry : kEnableKinds) {
      for (const SideIds* ids : entry.kinds) EnableDlgItem((*ids)[Index(side)], enables.*entry.field);
    }
  }
  if (m_panelsLook != PanelsLook::Ruled) return;
  EnableDlgItem(IDC_ROCKER1_FRAME, true);
  EnableDlgItem(IDC_ROCKER2_FRAME, !ShowsOneRocker(m_panels));
}

CTKR20KonfiguratorDlg::FrameLook CTKR20KonfiguratorDlg::FrameLookOf(KeySide side) const {
  if (m_panelsLook == PanelsLook::Idle) return FrameLook::Idle;
  if (m_panelsLook == PanelsLook::Connected) return FrameLook::Connected;
  if (!IsSideInUse(m_panels, side)) return FrameLook::Absent;
  return FollowsSideA(m_panels, side) ? FrameLook::FollowsA : FrameLook::Active;
}

void CTKR20KonfiguratorDlg::ShowFrameLooks() {
  for (KeySide side : kKeySides) {
    const FrameLook look = FrameLookOf(side);
    std::optional<FrameLook>& shown = m_shownFrameLooks[Index(side)];
    if (shown == look) continue;
    shown = look;
    const std::size_t i = Index(side);
    switch (look) {
      case FrameLook::Idle:
        StyleFrame(side, kIdleFrames[i], ::GetSysColor(COLOR_GRAYTEXT));
        break;
      case FrameLook::Connected:
        StyleFrame(side, kConnectedFrames[i], ::GetSysColor(COLOR_CAPTIONTEXT));
        break;
      case FrameLook::Active:
        StyleFrame(side, kFrameTeal, kBlack);
        break;
      case FrameLook::FollowsA:
        StyleFrame(side, kFrameSilver, kBlack);
        break;
      case FrameLook::Absent:
        StyleFrame(side, kFrameSilver, ::GetSysColor(COLOR_GRAYTEXT));
        break;
    }
  }
}

void CTKR20KonfiguratorDlg::StyleFrame(KeySide side, COLORREF frame, COLORREF text) {
  ApplyGroupBoxStyle(m_keySideFrame[Index(side)], frame, text, LocalText(kStrKeySideCaptions[Index(side)]));
}

void CTKR20KonfiguratorDlg::ShowDimValue(KeySide side, int percent) {
  ShowText(kValueTextIds[Index(side)], WideNumber(percent) + L"%");
}

}  // namespace tkr
