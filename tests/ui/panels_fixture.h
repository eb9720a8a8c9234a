// The main dialog connected to a simulated wall switch whose memory a test
// chooses, with helpers to read the key-side panels back.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "device/block_order.h"
#include "sim/simulator.h"
#include "tests/ui/dialog_harness.h"
#include "tests/support/test_blocks.h"
#include "tests/ui/main_dialog_fixture.h"
#include "ui/main_dialog.h"

namespace tkr::test {

std::string Hex(const ConfigBlock& block);

// Two rockers; 1A mode 2 on single device 1, 1B mode 3 on single device 2,
// 2A mode 6 on group 2, 2B mode 4 scene 0 on all devices: every panel editable.
ConfigBlock EditableBlock();

enum class Icon { None, Ok, Error, Changed };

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

struct FrameColours {
  COLORREF frame;
  COLORREF caption;
  bool operator==(const FrameColours&) const = default;
};
inline constexpr COLORREF kTeal = RGB(0, 137, 133);
inline constexpr COLORREF kSilver = RGB(192, 192, 192);

class ConnectedDialog : public testing::Test {
 protected:
  // Starts the simulator with `memory` (key-side order) in the switch and
  // the dialog on it, then connects, which reads the block out.
  void Start(const ConfigBlock& memory, std::vector<sim::Fault> faults = {});
  void SetUp() override { Start(EditableBlock()); }
  void TearDown() override;

  CTKR20KonfiguratorDlg& Dlg() { return ui->dialog; }
  HWND Hwnd() const { return ui->hwnd(); }

  // The switch's memory in key-side order.
  ConfigBlock SwitchBlock() const;
  void PutIntoSwitch(const ConfigBlock& block);
  // The read-out button and the transmit button, answering their message boxes.
  std::vector<SeenMessageBox> ReadOut();
  std::vector<SeenMessageBox> Transmit();

  Icon StatusIcon() const;
  std::wstring StatusText() const;
  FrameColours Frame(int side);
  // The caption colour of a panel that is absent (one rocker).
  static COLORREF GreyText() { return ::GetSysColor(COLOR_GRAYTEXT); }

  // Every panel control of `side` (frame excluded) that is enabled, by id.
  std::vector<int> EnabledControls(int side) const;

  // Everything the panels and rocker radios show, one control per line, for
  // comparing two moments.
  std::wstring PanelState() const;

  void SelectMode(int side, int index);

  std::unique_ptr<sim::Simulator> simulator;
  std::unique_ptr<Modeless<CTKR20KonfiguratorDlg>> ui;
};

}  // namespace tkr::test
