// The main dialog on a simulated dongle whose set-up each test chooses, with
// what the connection tests read back: indicators, frame colours, menu items
// and the message boxes an action shows.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "device/block_order.h"
#include "sim/simulator.h"
#include "tests/ui/dialog_harness.h"
#include "tests/support/test_blocks.h"
#include "tests/ui/main_dialog_fixture.h"
#include "ui/main_dialog.h"

namespace tkr::test {

// One TKR20 of type 13 at the default address holding `memory` (key-side order).
sim::Setup OneSwitchHolding(const ConfigBlock& memory);

enum class Indicator { Ok, Failed, Other };

struct FrameLook {
  COLORREF frame;
  COLORREF caption;
  bool operator==(const FrameLook&) const = default;
};

// Simulator first, dialog second: the dialog goes before the simulator.
class SimulatedDialog {
 public:
  explicit SimulatedDialog(const sim::Setup& setup);

  CTKR20KonfiguratorDlg& Dlg() { return m_ui.dialog; }
  HWND Hwnd() const { return m_ui.hwnd(); }
  sim::Simulator& Sim() { return m_simulator; }

  // Acts and returns the message boxes shown meanwhile, answered in order
  // with `answers` (OK once they run out).
  std::vector<SeenMessageBox> ClickAnswering(int id, std::vector<int> answers = {});
  std::vector<SeenMessageBox> CommandAnswering(UINT command, std::vector<int> answers = {});

  Indicator DongleIndicator() const;
  Indicator SwitchIndicator() const;
  FrameLook Frame(int side);
  // MF_DISABLED / MF_GRAYED bits of a menu command.
  UINT MenuFlags(UINT command) const;
  // The switch's memory in key-side order.
  ConfigBlock SwitchBlock() const;

 private:
  Indicator IndicatorOf(int id) const;

  sim::Simulator m_simulator;
  Modeless<CTKR20KonfiguratorDlg> m_ui;
};

// Message texts as the German library gives them.
inline constexpr wchar_t kNoDongleText[] = L"Kein oder ungültiges USB-Dongle gefunden.";
inline constexpr wchar_t kNoSwitchText[] =
    L"Kein DALI Wandtaster gefunden. Bitte überprüfen Sie die Verbindungen.";
inline constexpr wchar_t kReadOutFailedText[] = L"Fehler beim Auslesen des DALI Wandtasters.";
inline constexpr wchar_t kTransferFailedText[] = L"Fehler beim Übertragen der Einstellungen.";
inline constexpr wchar_t kWarningCaption[] = L"Warnung";

// A .tkr file of `block` as the format prescribes it: UTF-16LE, "\n" line
// ends, no byte-order mark.
std::vector<std::uint8_t> TkrFileBytes(const ConfigBlock& block);

// One line per box, for failure messages.
std::string Describe(const std::vector<SeenMessageBox>& boxes);

}  // namespace tkr::test
