// Switching the running dialog between German and English: menu, captions,
// labels and the mode and scene lists, keeping every selection.
#include <array>
#include <string>

#include "config/panel_model.h"
#include "i18n/mode_names.h"
#include "i18n/string_ids.h"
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

// Every selection survives: the model keeps them while the lists are filled
// anew in the new language.
void CTKR20KonfiguratorDlg::SwitchLanguage(UiLanguage language) {
  // The window keeps showing the old menu until the new one replaces it.
  HMENU oldMenu = m_menu.Detach();
  m_menu.LoadMenu(UseLanguage(language));
  RefillListsForLanguage(m_panels);
  m_shownLists.reset();  // they hold the old language's texts
  ShowPanels();
  win::trace::Step("language: menu loaded, lists rebuilt");
  InstallMenu(oldMenu);
  win::trace::Step("language: menu installed");
  SetLanguageTexts();
  win::trace::Step("language: texts");
}

// Most of a German window's texts are already the template's; the lists are
// filled when the panels are first shown.
void CTKR20KonfiguratorDlg::ShowStartLanguage(UiLanguage language) {
  m_menu.LoadMenu(UseLanguage(language));
  // The template's own menu stays with the window, which destroys it.
  InstallMenu(nullptr);
  SetLanguageTexts();
  win::trace::Step("language shown");
}

UINT CTKR20KonfiguratorDlg::UseLanguage(UiLanguage language) {
  m_language = language;
  return language == UiLanguage::German ? IDR_MENU_GERMAN : IDR_MENU_ENGLISH;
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
  if (m_checkOffer != CheckOffer::None) ShowText(IDC_CHECK_OFFER, LocalText(CheckOfferTextId()));
}

// A new text repaints its control (a frame, its whole area), even when it is
// the text already shown.
void CTKR20KonfiguratorDlg::ShowText(int id, const std::wstring& text) {
  if (GetDlgItemText(id) != text) SetDlgItemText(id, text);
}

}  // namespace tkr
