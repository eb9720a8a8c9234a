// What every test of the main dialog shares: the simulated dongle and switch,
// the modeless dialog on them, readers of the icons, indicators, frame colours
// and panels, the side names and the texts the German library gives.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "block/config_block.h"
#include "block/key_side.h"
#include "sim/simulator.h"
#include "tests/support/test_blocks.h"
#include "tests/ui/dialog_harness.h"
#include "ui/frame_colors.h"
#include "ui/main_dialog.h"
#include "ui/own_group_box.h"
#include "ui/panel_ids.h"

namespace tkr::test {

inline std::string SideName(KeySide side) { return std::string(KeySideName(side)); }

// Texts as the German library gives them.
inline constexpr wchar_t kNoDongleText[] = L"Kein oder ungültiges USB-Dongle gefunden.";
inline constexpr wchar_t kNoSwitchText[] =
    L"Kein DALI Wandtaster gefunden. Bitte überprüfen Sie die Verbindungen.";
inline constexpr wchar_t kReadOutFailedText[] = L"Fehler beim Auslesen des DALI Wandtasters.";
inline constexpr wchar_t kTransferFailedText[] = L"Fehler beim Übertragen der Einstellungen.";
inline constexpr wchar_t kWarningCaption[] = L"Warnung";
inline constexpr wchar_t kChangesMade[] = L"Änderungen vorgenommen";

// The frame colours of the panels, as the window's own table has them.
inline constexpr COLORREF kTeal = kFrameTeal;
inline constexpr COLORREF kSilver = kFrameSilver;

std::string Hex(const ConfigBlock& block);

// Two rockers; 1A mode 2 on single device 1, 1B mode 3 on single device 2,
// 2A mode 6 on group 2, 2B mode 4 scene 0 on all devices: every panel editable.
ConfigBlock EditableBlock();

// One TKR20 of type 13 at the default address holding `memory` (key-side order).
sim::Setup OneSwitchHolding(const ConfigBlock& memory);

// A .tkr file of `block` as the format prescribes it: UTF-16LE, "\n" line
// ends, no byte-order mark.
std::vector<std::uint8_t> TkrFileBytes(const ConfigBlock& block);

// One line per box, for failure messages.
std::string Describe(const std::vector<SeenMessageBox>& boxes);

// Collects what the program writes to the debugger output while it lives: a
// vectored handler sees the exception that OutputDebugStringA raises.
class DebugOutput {
 public:
  DebugOutput();
  ~DebugOutput();
  DebugOutput(const DebugOutput&) = delete;
  DebugOutput& operator=(const DebugOutput&) = delete;

  const std::string& Text() const { return m_text; }

 private:
  static LONG CALLBACK Handler(EXCEPTION_POINTERS* info);
  void* m_handler = nullptr;
  std::string m_text;
};

enum class Icon { None, Ok, Error, Changed };  // the status icon
enum class Indicator { Ok, Failed, Other };    // dongle and switch indicators

struct FrameColours {
  COLORREF frame;
  COLORREF caption;
  bool operator==(const FrameColours&) const = default;
};

// The main dialog's own state as the tests read and arrange it (the dialog's
// friend): a view of one dialog, made where it is needed.
class DialogState {
 public:
  explicit DialogState(CTKR20KonfiguratorDlg& dialog) : m_dialog(dialog) {}

  int SettingsChanged() const { return m_dialog.m_settingsChanged; }
  void SetSettingsChanged(int changed) { m_dialog.m_settingsChanged = changed; }
  StatusKind Status() const { return m_dialog.m_status; }
  const ConfigBlock& Block() const { return m_dialog.m_configBlock; }
  std::uint8_t SwitchAddress() const { return m_dialog.m_switchAddress; }
  PanelModel& Panels() { return m_dialog.m_panels; }
  std::wstring LanguageLibrary() const { return m_dialog.LanguageLibrary(); }
  std::wstring LocalText(unsigned id) const { return m_dialog.LocalText(id); }

  // Steps of the dialog that tests run without a user command around them.
  void ShowStatus(StatusKind kind) { m_dialog.ShowStatus(kind); }
  void SwitchLanguage(UiLanguage language) { m_dialog.SwitchLanguage(language); }
  void Exit() { m_dialog.OnMenuExit(); }
  // The folder the file dialogs start in, found as on their first use.
  const std::wstring& FindConfigFolder() { return m_dialog.ConfigFolder(); }
  static std::wstring DocumentsFolder() { return CTKR20KonfiguratorDlg::GetDocumentsFolder(); }

  DongleHandle Dongle() const { return m_dialog.m_dongle; }
  // Holds a simulator handle the way a connection does, with or without a
  // switch found; false when none could be opened.
  bool HoldDongle(bool switchConnected = false);
  // Closes a handle still held, as quitting would.
  void DropDongle();

  HICON AppIcon() const { return m_dialog.m_hIcon; }
  HICON IndicatorOk() const { return m_dialog.m_hIconOk; }
  HICON IndicatorFailed() const { return m_dialog.m_hIconFailed; }
  HICON StatusOk() const { return m_dialog.m_hIconStatusOk; }
  HICON StatusError() const { return m_dialog.m_hIconStatusError; }
  HICON StatusChanged() const { return m_dialog.m_hIconStatusChanged; }
  HMENU Menu() const { return m_dialog.m_menu.GetSafeHmenu(); }
  const COwnGroupBox& KeySideFrame(KeySide side) const { return m_dialog.m_keySideFrame[Index(side)]; }

  const std::wstring& ConfigFolder() const { return m_dialog.m_configFolder; }
  void SetConfigFolder(const std::wstring& folder) { m_dialog.m_configFolder = folder; }
  void ChooseFilesWith(FileChooser chooser) { m_dialog.m_chooseFile = std::move(chooser); }

 private:
  CTKR20KonfiguratorDlg& m_dialog;
};

// The three ways a user quits the main dialog.
enum class QuitPath { Escape, CloseBox, ExitMenu };

// Posts what quitting by `path` sends: Escape's key down and up to
// `keyTarget` (where the focus is), the close box's SC_CLOSE and the exit
// command to `dialog`.
void PostQuit(HWND dialog, QuitPath path, HWND keyTarget);

// The simulator comes first, so the dialog goes before it.
struct SimulatorFirst {
  explicit SimulatorFirst(const sim::Setup& setup) : simulator(setup) {}
  sim::Simulator simulator;
};

// The modeless main dialog on a simulator of the given set-up.
class MainDialogUi : public SimulatorFirst, public Modeless<CTKR20KonfiguratorDlg> {
 public:
  explicit MainDialogUi(const sim::Setup& setup = sim::DefaultSetup());

  CTKR20KonfiguratorDlg& Dlg() { return dialog; }
  DialogState State() { return DialogState(dialog); }
  const DialogState State() const { return DialogState(const_cast<CTKR20KonfiguratorDlg&>(dialog)); }
  HWND Hwnd() const { return hwnd(); }
  sim::Simulator& Sim() { return simulator; }

  // Acts and returns the message boxes shown meanwhile, answered in order
  // with `answers` (OK once they run out).
  std::vector<SeenMessageBox> ClickAnswering(int id, std::vector<int> answers = {});
  std::vector<SeenMessageBox> CommandAnswering(UINT command, std::vector<int> answers = {});
  // Quits by `path`, Escape pressed in `keyTarget`, and delivers what follows.
  void Quit(QuitPath path, HWND keyTarget);
  // The read-out button and the transmit button.
  std::vector<SeenMessageBox> ReadOut() { return ClickAnswering(IDC_READ_OUT); }
  std::vector<SeenMessageBox> Transmit() { return ClickAnswering(IDC_TRANSMIT); }

  Indicator DongleIndicator() const { return IndicatorOf(IDC_DONGLE_ICON); }
  Indicator SwitchIndicator() const { return IndicatorOf(IDC_SWITCH_ICON); }
  Icon StatusIcon() const;
  std::wstring StatusText() const;
  FrameColours Frame(KeySide side) const;
  // The caption colour of a panel that is absent (one rocker).
  static COLORREF GreyText() { return ::GetSysColor(COLOR_GRAYTEXT); }
  // MF_DISABLED / MF_GRAYED bits of a menu command.
  UINT MenuFlags(UINT command) const;

  // The switch's memory in key-side order.
  ConfigBlock SwitchBlock() const;
  void PutIntoSwitch(const ConfigBlock& block);

  // Every panel control of `side` (frame excluded) that is enabled, by id.
  std::vector<int> EnabledControls(KeySide side) const;
  // Everything the panels and rocker radios show, one control per line, for
  // comparing two moments.
  std::wstring PanelState() const;
  void SelectMode(KeySide side, int index) { Select(dialog, kModeListIds[Index(side)], index); }

 private:
  Indicator IndicatorOf(int id) const;
};

// The fixture of the main-dialog tests: a dialog made by Start, or only a
// simulator for tests that make their own dialogs.
class MainDialogTest : public testing::Test {
 protected:
  // A simulator with `setup` and the dialog on it; an earlier pair goes first.
  void Start(const sim::Setup& setup = sim::DefaultSetup());
  // One switch holding `memory` and connected, so its block is read out.
  void StartConnected(const ConfigBlock& memory, std::vector<sim::Fault> faults = {});
  // Only the simulator.
  void StartSimulator(const sim::Setup& setup = sim::DefaultSetup());
  void TearDown() override;

  std::unique_ptr<MainDialogUi> ui;
  HWND dlg = nullptr;  // ui's window
  std::unique_ptr<sim::Simulator> bareSimulator;
};

// Connected to a switch holding EditableBlock(): every panel editable.
class ConnectedDialog : public MainDialogTest {
 protected:
  void SetUp() override { StartConnected(EditableBlock()); }
};

}  // namespace tkr::test
