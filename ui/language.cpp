// Switching the running dialog between German and English: menu, captions,
// labels and the mode and scene lists, keeping every selection.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "config/panel_model.h"
#include "i18n/localized_string.h"
#include "i18n/mode_names.h"
#include "i18n/string_ids.h"
#include "platform/list_fill.h"
#include "platform/redraw_suspension.h"
#include "platform/step_trace.h"
#include "ui/main_dialog.h"
#include "ui/resource.h"

namespace tkr {

namespace {

struct TextEntry {
  const SideIds* controls;
  unsigned textId;
};

// Control texts that are the same on every key side.
constexpr std::array<TextEntry, 7> kPanelTexts = {{
    {&kModeLabelIds, kStrModeLabel},
    {&kSceneLabelIds, kStrSceneLabel},
    {&kValueLabelIds, kStrDimValueLabel},
    {&kDevicesLabelIds, kStrDevicesLabel},
    {&kRadioAllIds, kStrAddressAll},
    {&kRadioSingleIds, kStrAddressSingle},
    {&kRadioGroupIds, kStrAddressGroup},
}};

struct ControlText {
  int id;
  unsigned textId;
};

constexpr std::array<ControlText, 8> kControlTexts = {{
    {IDC_TWO_ROCKERS, kStrTwoRockers},
    {IDC_ONE_ROCKER, kStrOneRocker},
    {IDC_CONNECT, kStrConnect},
    {IDC_DISCONNECT, kStrDisconnect},
    {IDC_TRANSMIT, kStrTransmit},
    {IDC_READ_OUT, kStrReadOut},
    {IDC_DONGLE_LABEL, kStrUsbDongle},
    {IDC_SWITCH_LABEL, kStrWallSwitch},
}};

}  // namespace

// Every selection survives: the panel exchange remembers them before the
// lists are emptied and brings them back once they are rebuilt.
void CTKR20KonfiguratorDlg::SwitchLanguage(UiLanguage language) {
  win::trace::Action trace("language switch");
  const LanguageLibraryHold texts;
  const win::RedrawSuspension repaintOnce(m_hWnd);
  UpdateData(true);
  win::trace::Step("language: selections remembered");
  // The window keeps showing the old menu until the new one replaces it.
  HMENU oldMenu = m_menu.Detach();
  m_menu.LoadMenu(UseLanguage(language));
  RebuildSceneLists();
  RebuildModeLists();
  win::trace::Step("language: menu loaded, lists rebuilt");
  InstallMenu(oldMenu);
  win::trace::Step("language: menu installed");
  UpdateData(false);
  win::trace::Step("language: selections back");
  SetLanguageTexts();
  win::trace::Step("language: texts");
}

// At start the lists are empty, so there is nothing to remember and bring
// back, and most of a German window's texts are already the template's.
void CTKR20KonfiguratorDlg::ShowStartLanguage(UiLanguage language) {
  m_panels.sides.fill(KeySidePanelValues{});  // nothing selected yet
  m_menu.LoadMenu(UseLanguage(language));
  RebuildModeLists();
  // The template's own menu stays with the window, which destroys it.
  InstallMenu(nullptr);
  SetLanguageTexts();
  win::trace::Step("language shown");
}

UINT CTKR20KonfiguratorDlg::UseLanguage(UiLanguage language) {
  m_language = language;
  return language == UiLanguage::German ? IDR_MENU_GERMAN : IDR_MENU_ENGLISH;
}

// Only the scene lists of a side in a scene mode are filled again; the others
// are emptied and stay so until their side chooses a scene mode.
void CTKR20KonfiguratorDlg::RebuildSceneLists() {
  for (KeySide side : kKeySides) {
    const int mode = ModeOf(m_panels, side);
    if (HasSceneList(mode)) {
      FillSceneListForMode(side, mode);
    } else {
      m_sceneCombo[Index(side)].ResetContent();
    }
  }
}

// A lists: all eight names. B lists from the A mode: the names a B side offers,
// or A's two-button mode alone (then B shows its only entry). With no A mode
// selected (at start) B keeps a list of its own.
void CTKR20KonfiguratorDlg::RebuildModeLists() {
  const std::vector<std::wstring> namesA = ModeNamesFrom(0);
  for (std::size_t rocker = 0; rocker < kRockerCount; ++rocker) {
    win::ReplaceItems(m_modeCombo[Index(SideA(rocker))], namesA);

    const win::CComboBox& listB = m_modeCombo[Index(SideB(rocker))];
    const int modeA = ModeOf(m_panels, SideA(rocker));
    if (IsTwoButtonMode(modeA)) {
      win::ReplaceItems(listB, std::span(&namesA[static_cast<std::size_t>(modeA)], 1));
      m_panels.sides[Index(SideB(rocker))].modeListIndex = 0;
    } else {
      win::ReplaceItems(listB, ModeNamesFrom(kFirstSideBMode));
    }
  }
}

void CTKR20KonfiguratorDlg::InstallMenu(HMENU oldMenu) {
  ::SetMenu(m_hWnd, m_menu);
  if (oldMenu != nullptr) ::DestroyMenu(oldMenu);
  if (m_exitBitmap.GetSafeHandle() == nullptr) m_exitBitmap.LoadBitmap(IDB_POWER);
  ::SetMenuItemBitmaps(m_menu, ID_FILE_EXIT, MF_BYCOMMAND, m_exitBitmap, nullptr);
  UpdateFileMenuItems();
}

void CTKR20KonfiguratorDlg::SetLanguageTexts() {
  SetWindowText(LocalText(kStrWindowTitle));
  ShowText(IDC_CONNECTION_GROUP, LocalText(kStrConnectionGroup));
  for (KeySide side : kKeySides) {
    m_keySideFrame[Index(side)].SetCaption(LocalText(kStrKeySideCaptions[Index(side)]), false);
  }
  for (const ControlText& entry : kControlTexts) ShowText(entry.id, LocalText(entry.textId));
  for (const TextEntry& entry : kPanelTexts) {
    const std::wstring text = LocalText(entry.textId);
    for (int id : *entry.controls) ShowText(id, text);
  }
  ShowText(IDC_STATUS_TEXT, LocalText(StatusTextId()));
}

// A new text repaints its control (a frame, its whole area), even when it is
// the text already shown.
void CTKR20KonfiguratorDlg::ShowText(int id, const std::wstring& text) {
  if (GetDlgItemText(id) != text) SetDlgItemText(id, text);
}

}  // namespace tkr
