// The program's only window: the connection area, the rocker-count choice,
// the four key-side panels, read-out and transmit, and the status line. The
// dialog owns all run-time state; the handlers of each concern live in their
// own source file (listed by section below).
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "block/config_block.h"
#include "config/panel_model.h"
#include "device/kit.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/gdi_objects.h"
#include "ui/file_dialog.h"
#include "ui/own_group_box.h"
#include "ui/panel_ids.h"
#include "ui/picture_box.h"

namespace tkr {

struct TkrFileResult;

// First argument of ShowStatus: what the status line shows.
enum StatusKind : int { StatusHidden = 0, StatusSuccess = 1, StatusError = 2, StatusChanged = 3 };
// Second argument of ShowStatus: which text goes with StatusSuccess / StatusError.
enum StatusText : int { StatusTextRead = 0, StatusTextTransmitted = 1 };

// The interface language at start: German only for German (Germany).
struct StartLanguage {
  int languageId;               // 1031 German, 0 English
  const wchar_t* libraryName;   // "german.dll" or "english.dll"
};
StartLanguage StartLanguageFor(LANGID userInterfaceLanguage);
// The library that holds a language's texts: "german.dll" for 1031, else "english.dll".
const wchar_t* LanguageLibraryOf(int languageId);

class CTKR20KonfiguratorDlg : public win::CDialog {
 public:
  // `kit` is the kit table the dialog talks to the dongle through (the loaded
  // iowkit.dll in the program, the in-process simulator in tests); it must
  // outlive the dialog.
  explicit CTKR20KonfiguratorDlg(const KitFunctions& kit, HWND parent = nullptr);
  ~CTKR20KonfiguratorDlg() override;

  bool PreTranslateMessage(MSG* message) override;

  // ---- run-time state (member table of the main dialog) ----
  HICON m_hIcon = nullptr;
  win::CMenu m_menu;
  DongleHandle m_dongle = nullptr;
  std::uint8_t m_switchAddress = 0;
  ConfigBlock m_configBlock{};
  int m_languageId = 0;
  std::wstring m_languageLibrary;
  std::wstring m_configFolder;
  int m_settingsChanged = 0;
  std::array<win::CComboBox, kKeySideCount> m_modeCombo;
  win::CStatic m_switchIcon;
  win::CStatic m_dongleIcon;
  win::CStatic m_statusIcon;
  HICON m_hIconOk = nullptr;
  HICON m_hIconFailed = nullptr;
  HICON m_hIconStatusOk = nullptr;
  HICON m_hIconStatusError = nullptr;
  HICON m_hIconStatusChanged = nullptr;
  win::CFont m_boldFont;
  std::array<win::CComboBox, kKeySideCount> m_groupCombo;
  std::array<win::CComboBox, kKeySideCount> m_sceneCombo;
  std::array<win::CComboBox, kKeySideCount> m_addressCombo;
  std::array<win::CSliderCtrl, kKeySideCount> m_dimSlider;
  std::array<COwnGroupBox, kKeySideCount> m_keySideFrame;
  CPictureBox m_rocker1Frame;
  CPictureBox m_rocker2Frame;
  // What the panels show: per side the list selections, the slider and the
  // checked addressing radio, the checked rocker radio, and the B mode each
  // rocker remembers. Only the data exchange (DoDataExchange) moves the
  // values between the controls and the model.
  PanelModel m_panels;
  // A wall switch of the right type answered the last connect; the file items
  // follow it.
  bool m_switchConnected = false;

  // Bitmap 134 beside the exit item; kept for the life of the dialog because
  // the menu only refers to it.
  win::CBitmap m_exitBitmap;

  // ---- seams ----
  const KitFunctions& m_kit;
  // Asks the user for a file; tests replace it to answer with a path.
  FileChooser m_chooseFile = ChooseFileWithShellDialog;

  // ---- main_dialog.cpp: the window itself ----
  static std::wstring GetDocumentsFolder();
  // The folder the file dialogs start in: m_configFolder, found on first use.
  const std::wstring& ConfigFolder();
  // Text `id` in the current language.
  std::wstring LocalText(unsigned id) const;
  // A message box with text and caption from the string table.
  int LocalMessageBox(unsigned textId, unsigned captionId, UINT type) const;
  // Both return false to leave the message to the default handling.
  bool OnSysCommand(UINT command, LPARAM parameter);
  bool OnPaint();
  HICON OnQueryDragIcon() const { return m_hIcon; }
  void OnDestroy();
  void OnMenuAbout();

  // ---- language.cpp ----
  // 1031 German, anything else English.
  void SwitchLanguage(int languageId);
  void OnMenuGerman() { SwitchLanguage(1031); }
  void OnMenuEnglish() { SwitchLanguage(0); }

  // ---- scene_list.cpp ----
  // Fills `combo` with "<prefix> <n>" for n = firstNumber..15 and selects item 0.
  static void FillSceneCombo(win::CComboBox& combo, int firstNumber, const std::wstring& prefix);
  // Fills the scene list of `side` for `mode` in the current language when the
  // mode has a scene list; other modes leave it alone.
  void FillSceneListForMode(KeySide side, int mode);
  // The names of the modes from `firstMode` on, in the current language: from
  // 0 what an A side offers, from kFirstSideBMode what a B side offers.
  std::vector<std::wstring> ModeNamesFrom(int firstMode) const;

  // ---- panel_exchange.cpp ----
  // Moves one panel's values between its controls and m_panels.
  void ExchangePanel(win::CDataExchange& dx, KeySide side);

  // ---- status_line.cpp ----
  void ShowStatus(int kind, int text, int settingsChanged);

  // ---- panel_rules.cpp: the rules of the key-side panels ----
  // `rocker` 0 = rocker 1 (1A, 1B), 1 = rocker 2 (2A, 2B).
  void ApplyAddressingRule(KeySide side);
  void ApplyModeRuleA(std::size_t rocker);
  void ApplyModeRuleB(std::size_t rocker);
  void FollowSideA(std::size_t rocker);
  void ApplyRockerCount(bool oneRocker);
  // Helpers the rules share with the handlers and the read-out.
  enum class FrameLook { Active, FollowsA, Absent };
  void SetFrameLook(KeySide side, FrameLook look);
  // The address and group lists as addressing `choice` wants them; other values leave both alone.
  void EnableAddressLists(KeySide side, int choice);
  void ShowDimValue(KeySide side, int percent);
  // Enables what `mode` needs on a panel whose scene and dim controls are off,
  // and gives a scene mode its fresh list.
  void EnableForMode(KeySide side, int mode);
  template <std::size_t N>
  void EnableKinds(KeySide side, const ControlKinds<N>& kinds, bool enable) const {
    for (const SideIds* ids : kinds) EnableDlgItem((*ids)[Index(side)], enable);
  }

  // ---- panel_handlers.cpp: what the user does in the panels ----
  void OnModeChanged(KeySide side);
  void OnAddressingClicked(KeySide side, int choice);  // choice kAddressingAll/Single/Group
  void OnRockerCountClicked(bool oneRocker);
  // Scene, address and group lists: the settings are changed.
  void OnPanelListChanged();
  // WM_HSCROLL from a dim-value slider (or any other scroll bar).
  void OnHScroll(UINT code, UINT position, HWND scrollBar);

  // ---- readout_transfer.cpp ----
  void OnBnClickedReadOut();
  void OnBnClickedTransmit();
  void ApplyConfigToPanels(ConfigBlock block);
  void CollectConfigFromPanels();
  // The steps of ApplyConfigToPanels.
  void ClearShownState();
  void RunPanelRules(bool oneRocker);
  void TraceShownDimValue1A(const ConfigBlock& block) const;

  // ---- connection.cpp: connecting and the quit paths ----
  void OnBnClickedConnect();
  void OnBnClickedDisconnect();
  // WM_CLOSE: true when the message is consumed (the dialog stays open).
  bool OnClose();
  void OnMenuExit();
  // A key-down of Escape seen by PreTranslateMessage: true when consumed.
  bool OnEscapeKey(MSG* message);
  // True when the dialog may end (asked when changes are untransmitted);
  // releases the dongle then.
  bool ConfirmQuit();

  // ---- config_files.cpp ----
  void OnSaveConfiguration();
  void OnOpenConfiguration();

  // ---- save_report.cpp ----
  // Saves an HTML report of the panels as they stand; changes nothing else.
  void OnSaveReport();

 protected:
  void DoDataExchange(win::CDataExchange& dx) override;
  bool OnInitDialog() override;
  // Enter must not end the program: the default OK action would skip the quit
  // confirmation and the dongle's release and drop untransmitted edits.
  void OnOK() override {}
  // message_map.cpp: unpacks each message and calls its handler.
  bool OnMessage(UINT message, WPARAM w, LPARAM l, LRESULT& result) override;

 private:
  bool OnCommand(UINT id, UINT code);
  bool OnPanelCommand(UINT id, UINT code);
  void AddAboutToSystemMenu();
  void FillNumberLists();
  void CreateBoldFont();
  void LoadSharedIcons();
  // language.cpp: the language at start, and the steps of SwitchLanguage.
  void ShowStartLanguage(int languageId);
  unsigned CurrentStatusTextId() const;
  // Makes `languageId` current for texts and lists; returns its menu's id.
  UINT UseLanguage(int languageId);
  void RebuildModeLists();
  void RebuildSceneLists();
  void InstallMenu(HMENU oldMenu);
  void SetLanguageTexts(unsigned statusTextId);
  void ShowText(int id, const std::wstring& text);
  // connection.cpp
  // The controls, frames and menu items a found switch makes usable.
  void ShowSwitchConnected();
  void StyleKeySideFrames(const std::array<COLORREF, kKeySideCount>& frameColours, COLORREF textColour);
  // Save and open are active only while a wall switch is connected.
  void UpdateFileMenuItems();
  // Every panel list back to its first entry, sliders and their texts to 0
  // (at start and on disconnect).
  void ResetPanelSelections();
  void MoveFocusOffDisabled(int leaving, int taking);
  // config_files.cpp: true on success, else tells the user what failed.
  bool ReportFileResult(const std::wstring& path, const TkrFileResult& result);
};

}  // namespace tkr
