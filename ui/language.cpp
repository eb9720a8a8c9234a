// Switching the running dialog between German and English: menu, captions,
// labels and the mode and scene lists, keeping every selection.
#include <array>
#include <string>

#include "i18n/mode_names.h"
#include "i18n/string_ids.h"
#include "ui/main_dialog.h"
#include "ui/resource.h"

namespace tkr {

namespace {

constexpr int kGermanLanguageId = static_cast<int>(kLanguageIdGerman);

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

void CTKR20KonfiguratorDlg::SwitchLanguage(int languageId) {
  const std::wstring statusText = GetDlgItemText(IDC_STATUS_TEXT);
  std::array<int, kKeySideCount> modeIndex{};
  std::array<int, kKeySideCount> sceneIndex{};
  for (int side = 0; side < kSides; ++side) {
    modeIndex[side] = m_modeCombo[side].GetCurSel();
    sceneIndex[side] = m_sceneCombo[side].GetCurSel();
    m_modeCombo[side].ResetContent();
    m_sceneCombo[side].ResetContent();
  }
  // The window keeps showing the old menu until the new one replaces it.
  HMENU oldMenu = m_menu.Detach();

  // Identified in the language that is still current.
  unsigned statusTextId = kStrStatusDataRead;
  if (statusText == LocalText(kStrStatusChangesMade)) {
    statusTextId = kStrStatusChangesMade;
  } else if (statusText == LocalText(kStrStatusDataTransmitted)) {
    statusTextId = kStrStatusDataTransmitted;
  }

  const bool german = languageId == kGermanLanguageId;
  m_languageLibrary = german ? L"german.dll" : L"english.dll";
  m_languageId = german ? kGermanLanguageId : 0;
  m_menu.LoadMenu(german ? IDR_MENU_GERMAN : IDR_MENU_ENGLISH);

  const ModeNameRow& names = ModeNames(static_cast<unsigned>(m_languageId));
  for (int rocker = 0; rocker < kRockers; ++rocker) {
    const win::CComboBox& listA = m_modeCombo[ASideOf(rocker)];
    for (int mode = 0; mode < kModeCount; ++mode) listA.InsertString(mode, std::wstring(names[mode]));
  }

  for (int side = 0; side < kSides; ++side) FillSceneListForMode(side, ModeOfSelection(side, modeIndex[side]));

  for (int rocker = 0; rocker < kRockers; ++rocker) {
    const int modeA = modeIndex[ASideOf(rocker)];
    const win::CComboBox& listB = m_modeCombo[BSideOf(rocker)];
    if (modeA == 0 || modeA == 1) {
      // Two-button modes: the B side only shows the A side's mode.
      listB.AddString(std::wstring(names[modeA]));
      modeIndex[BSideOf(rocker)] = 0;
    } else {
      // Also before the first selection (at start): B has settings of its own.
      AppendSideBModeNames(listB);
    }
  }

  ::SetMenu(m_hWnd, m_menu);
  if (oldMenu != nullptr) ::DestroyMenu(oldMenu);

  for (int side = 0; side < kSides; ++side) {
    m_modeCombo[side].SetCurSel(modeIndex[side]);
    m_sceneCombo[side].SetCurSel(sceneIndex[side]);
  }

  SetLanguageTexts(statusTextId);

  if (m_exitBitmap.GetSafeHandle() == nullptr) m_exitBitmap.LoadBitmap(IDB_POWER);
  ::SetMenuItemBitmaps(m_menu, ID_FILE_EXIT, MF_BYCOMMAND, m_exitBitmap, nullptr);

  if (m_dongle != nullptr) {
    HMENU fileMenu = m_menu.GetSubMenu(0);
    ::EnableMenuItem(fileMenu, ID_FILE_OPEN_CONFIGURATION, MF_BYCOMMAND | MF_ENABLED);
    ::EnableMenuItem(fileMenu, ID_FILE_SAVE_CONFIGURATION, MF_BYCOMMAND | MF_ENABLED);
  }
}

void CTKR20KonfiguratorDlg::SetLanguageTexts(unsigned statusTextId) {
  SetWindowText(LocalText(kStrWindowTitle));
  SetDlgItemText(IDC_CONNECTION_GROUP, LocalText(kStrConnectionGroup));
  for (int side = 0; side < kSides; ++side) {
    const std::wstring caption = LocalText(kStrKeySideCaptions[side]);
    SetDlgItemText(kFrameIds[side], caption);
    m_keySideFrame[side].SetCaption(caption, false);
  }
  for (const ControlText& entry : kControlTexts) SetDlgItemText(entry.id, LocalText(entry.textId));
  for (const TextEntry& entry : kPanelTexts) {
    const std::wstring text = LocalText(entry.textId);
    for (int id : *entry.controls) SetDlgItemText(id, text);
  }
  SetDlgItemText(IDC_STATUS_TEXT, LocalText(statusTextId));
}

}  // namespace tkr
