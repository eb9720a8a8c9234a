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
#include "i18n/text_table.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/gdi_objects.h"
#include "ui/file_dialog.h"
#include "ui/own_group_box.h"
#include "ui/panel_ids.h"
#include "ui/picture_box.h"

namespace tkr {

struct TkrFileResult;

// What the status line says about the panels. The line is drawn from it, in
// the current language; only ChangesMade marks the settings as changed.
enum class StatusKind {
  Hidden,           // neither icon nor text
  DataRead,         // success icon, "Daten gelesen"
  DataTransmitted,  // success icon, "Daten übertragen"
  ChangesMade,      // warning icon, "Änderungen vorgenommen"
};

namespace test {
class DialogState;
}
struct DialogMessageMap;

class CTKR20KonfiguratorDlg : public win::CDialog {
 public:
  // `kit` is the kit table the dialog talks to the dongle through (the loaded
  // iowkit.dll in the program, the in-process simulator in tests); it must
  // outlive the dialog.
  explicit CTKR20KonfiguratorDlg(const KitFunctions& kit, HWND parent = nullptr);
  ~CTKR20KonfiguratorDlg() override;

  bool PreTranslateMessage(MSG* message) override;

  // The language of the window's texts and lists.
  UiLanguage Language() const { return m_language; }

 private:
  // Tests read and arrange the state below, and run its steps, through it.
  friend class test::DialogState;
  // The message map's tables name the handlers.
  friend struct DialogMessageMap;

  // ---- run-time state (member table of the main dialog) ----
  HICON m_hIcon = nullptr;
  win::CMenu m_menu;
  DongleHandle m_dongle = nullptr;
  std::uint8_t m_switchAddress = 0;
  ConfigBlock m_configBlock{};
  UiLanguage m_language = UiLanguage::English;
  std::wstring m_configFolder;
  int m_settingsChanged = 0;
  StatusKind m_status = StatusKind::Hidden;
  // After a failed connect or read-out the status line offers the hardware
  // check instead; the next status shown takes its place.
  enum class CheckOffer { None, AfterConnect, AfterReadOut };
  CheckOffer m_checkOffer = CheckOffer::None;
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
  // checked addressing radio, the checked rocker radio, the B mode each
  // rocker remembers and what the lists hold. The panel handlers change it
  // only through the model's edits; ShowPanels shows it.
  PanelModel m_panels;
  // How far the panels are usable: not at all (not connected), the A sides'
  // choices (connected, nothing read yet), or as the model's rules say (after
  // a read-out, a file or any edit).
  enum class PanelsLook { Idle, Connected, Ruled };
  PanelsLook m_panelsLook = PanelsLook::Idle;
  // A wall switch of the right type answered the last connect; the file items
  // follow it.
  bool m_switchConnected = false;

  // Bitmap 134 beside the exit item; kept for the life of the dialog because
  // the menu only refers to it.
  win::CBitmap m_exitBitmap;

  // ---- seams ----
  const KitFunctions m_kit;  // bound to the kit object the caller keeps alive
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
  // Every message box of the dialog: releases the held language libraries first.
  int ShowMessageBox(const std::wstring& text, const std::wstring& caption, UINT type) const;
  // Asks m_chooseFile for a file, waiting for the user as a message box does.
  std::optional<std::wstring> ChooseFile(const FileChoice& choice) const;
  // Both return false to leave the message to the default handling.
  bool OnSysCommand(UINT command, LPARAM parameter);
  bool OnPaint();
  HICON OnQueryDragIcon() const { return m_hIcon; }
  void OnDestroy();
  void OnMenuAbout();

  // ---- language.cpp ----
  void SwitchLanguage(UiLanguage language);
  void OnMenuGerman() { SwitchLanguage(UiLanguage::German); }
  void OnMenuEnglish() { SwitchLanguage(UiLanguage::English); }

  // ---- scene_list.cpp ----
  // The items of the scene list of scene mode `mode` in the current language:
  // "<prefix> <n>" for its scene numbers n.
  std::vector<std::wstring> SceneListItems(int mode) const;
  // The names of the modes from `firstMode` on, in the current language: from
  // 0 what an A side offers, from kFirstSideBMode what a B side offers.
  std::vector<std::wstring> ModeNamesFrom(int firstMode) const;

  // ---- panel_exchange.cpp ----
  // Moves one panel's values between its controls and m_panels.
  void ExchangePanel(win::CDataExchange& dx, KeySide side);

  // ---- status_line.cpp ----
  // Shows `kind` and sets the unsaved-changes flag: 1 for ChangesMade, else 0.
  void ShowStatus(StatusKind kind);
  // Offers the hardware check in the status line; the flag stays as it is.
  void OfferHardwareCheck(CheckOffer offer);
  // The offer's link, clicked or pressed: the "?" menu's command.
  void OnCheckOfferClicked();

  // ---- panel_view.cpp: the panels show m_panels ----
  // Makes the panel controls show the model: list contents, selections and
  // values, enabled states and frame looks. Every command that changes the
  // model ends in it.
  void ShowPanels();
  void ShowDimValue(KeySide side, int percent);

  // ---- panel_handlers.cpp: what the user does in the panels ----
  void OnModeChanged(KeySide side);
  void OnSceneChosen(KeySide side);
  void OnDeviceChosen(KeySide side);
  void OnGroupChosen(KeySide side);
  void OnAddressingClicked(KeySide side, int choice);  // choice kAddressingAll/Single/Group
  void OnRockerCountClicked(bool oneRocker);
  // WM_HSCROLL from a dim-value slider (or any other scroll bar).
  void OnHScroll(UINT code, UINT position, HWND scrollBar);

  // ---- readout_transfer.cpp ----
  void OnBnClickedReadOut();
  void OnBnClickedTransmit();
  void ApplyConfigToPanels(ConfigBlock block);
  void CollectConfigFromPanels();
  void TraceShownDimValue1A(const ConfigBlock& block) const;

  // ---- connection.cpp: connecting and the quit paths ----
  void OnBnClickedConnect();
  void OnBnClickedDisconnect();
  // What "Trennen" does, asking first when changes are untransmitted; false
  // when the user keeps the connection.
  bool Disconnect();
  // Before a window of its own that works with the dongle (commissioning, the
  // hardware check): disconnects when connected; false when the user declined.
  bool DisconnectForOwnWindow();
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

  // ---- commissioning_entry.cpp ----
  // File > "Inbetriebnahme…": disconnects first, then the commissioning window.
  void OnMenuCommissioning();
  // The configuration the panels hold, if any, for the commissioning window.
  std::optional<ConfigBlock> HeldConfiguration() const;

  // ---- hardware_check_entry.cpp ----
  // ? > "Hardware prüfen…": disconnects first, then the hardware check window.
  void OnMenuCheckHardware();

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
  bool OnNotify(const NMHDR& header);
  void AddAboutToSystemMenu();
  void FillNumberLists();
  void CreateBoldFont();
  void LoadSharedIcons();
  // language.cpp: the language at start, and the steps of SwitchLanguage.
  void ShowStartLanguage(UiLanguage language);
  // Makes `language` current for texts and lists; returns its menu's id.
  UINT UseLanguage(UiLanguage language);
  void InstallMenu(HMENU oldMenu);
  void SetLanguageTexts();
  void ShowText(int id, const std::wstring& text);
  // The library LocalText reads the current language's texts from.
  std::wstring LanguageLibrary() const { return std::wstring(LanguageLibraryOf(m_language)); }
  // status_line.cpp: the icon and text of m_status, and the number of its text.
  void DrawStatus();
  unsigned StatusTextId() const;
  unsigned CheckOfferTextId() const;
  // connection.cpp
  // The controls, frames and menu items a found switch makes usable.
  void ShowSwitchConnected();
  // Save and open are active only while a wall switch is connected.
  void UpdateFileMenuItems();
  void MoveFocusOffDisabled(int leaving, int taking);
  // panel_handlers.cpp: the end of every panel edit.
  void EndPanelEdit();
  // panel_view.cpp: the steps of ShowPanels.
  enum class FrameLook { Idle, Connected, Active, FollowsA, Absent };
  void ShowPanelLists();
  void ShowModeListB(std::size_t rocker);
  void ShowSceneList(KeySide side);
  PanelEnables EnablesShown(KeySide side) const;
  void ShowPanelEnables();
  FrameLook FrameLookOf(KeySide side) const;
  void ShowFrameLooks();
  void StyleFrame(KeySide side, COLORREF frame, COLORREF text);
  // What the lists and frames show now, so ShowPanels changes only what
  // differs; none: not filled or styled yet (or in another language).
  std::optional<PanelLists> m_shownLists;
  std::array<std::optional<FrameLook>, kKeySideCount> m_shownFrameLooks{};
  // config_files.cpp: true on success, else tells the user what failed.
  bool ReportFileResult(const std::wstring& path, const TkrFileResult& result);
  // Why a file failed, in the window's language.
  std::wstring FileCauseText(const TkrFileResult& result) const;
};

}  // namespace tkr
