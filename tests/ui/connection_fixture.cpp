/*
 * Puts the main dialog on a simulated dongle and reads back what a user would see. Actions run
 * with a message box answerer in place and return the boxes it saw; indicators, frame colours and
 * menu states are read from the dialog, and the switch's memory from the simulator. Blocks are
 * kept in key-side order here and converted where they enter or leave the simulator.
 */
#include "tests/ui/connection_fixture.h"

#include <cstdio>

#include "ui/own_group_box.h"
#include "ui/resource.h"

namespace tkr::test {

namespace {

// Reads the colours ApplyGroupBoxStyle left in a frame.
struct FrameProbe : COwnGroupBox {
  // The members are named through the derived class, which gives access to protected ones, and the
  // resulting member pointers still apply to a plain COwnGroupBox.
  static FrameLook Of(const COwnGroupBox& box) {
    return {box.*(&FrameProbe::m_clrFrameDark), box.*(&FrameProbe::m_clrCaptionText)};
  }
};

std::string Narrow(const std::wstring& text) {
  std::string narrow;
  // Anything outside ASCII becomes a question mark, so "ungültiges" reads "ung?ltiges".
  for (wchar_t c : text) narrow += c < 128 ? static_cast<char>(c) : '?';
  return narrow;
}

}  // namespace

sim::Setup OneSwitchHolding(const ConfigBlock& memory) {
  sim::Setup setup;
  setup.switches.push_back({sim::kDefaultSwitchAddress, sim::kDefaultSwitchType, ToDeviceOrder(memory)});
  return setup;
}

SimulatedDialog::SimulatedDialog(const sim::Setup& setup) : m_simulator(setup), m_ui(sim::SimulatorKit()) {}

std::vector<SeenMessageBox> SimulatedDialog::ClickAnswering(int id, std::vector<int> answers) {
  // Must exist before the click, so that boxes opened by it are answered.
  MessageBoxAnswerer answerer(std::move(answers));
  Click(Dlg(), id);
  return answerer.Seen();
}

std::vector<SeenMessageBox> SimulatedDialog::CommandAnswering(UINT command, std::vector<int> answers) {
  MessageBoxAnswerer answerer(std::move(answers));
  Command(Dlg(), command);
  return answerer.Seen();
}

Indicator SimulatedDialog::IndicatorOf(int id) const {
  const HICON icon = StaticIcon(Hwnd(), id);
  // Without the null check, a control with no icon would match an icon handle that was never
  // loaded.
  if (icon != nullptr && icon == m_ui.dialog.m_hIconOk) return Indicator::Ok;
  if (icon != nullptr && icon == m_ui.dialog.m_hIconFailed) return Indicator::Failed;
  return Indicator::Other;
}

Indicator SimulatedDialog::DongleIndicator() const { return IndicatorOf(IDC_DONGLE_ICON); }
Indicator SimulatedDialog::SwitchIndicator() const { return IndicatorOf(IDC_SWITCH_ICON); }

FrameLook SimulatedDialog::Frame(int side) { return FrameProbe::Of(Dlg().m_keySideFrame[side]); }

UINT SimulatedDialog::MenuFlags(UINT command) const {
  return MenuItemState(Hwnd(), command) & (MF_DISABLED | MF_GRAYED);
}

ConfigBlock SimulatedDialog::SwitchBlock() const {
  // Needs a switch at the default address in the set-up, as OneSwitchHolding provides.
  return ToKeySideOrder(m_simulator.Memory(sim::kDefaultSwitchAddress).value());
}

std::vector<std::uint8_t> TkrFileBytes(const ConfigBlock& block) {
  std::string text;
  char line[16];
  std::snprintf(line, sizeof line, "%02X\n", block[0]);
  text += line;
  for (int j = 0; j < 16; ++j) {
    // The byte from the later half of the block comes first: the first of these lines holds
    // block[17] and then block[1].
    std::snprintf(line, sizeof line, "%02X;%02X\n", block[17 + j], block[1 + j]);
    text += line;
  }
  std::vector<std::uint8_t> bytes;
  // The text is pure ASCII, so a zero after each character makes it UTF-16LE: "\n" becomes 0A 00.
  for (char c : text) bytes.insert(bytes.end(), {static_cast<std::uint8_t>(c), 0});
  return bytes;
}

std::string Describe(const std::vector<SeenMessageBox>& boxes) {
  if (boxes.empty()) return "(no message box)";
  std::string text;
  for (const SeenMessageBox& box : boxes) text += "[" + Narrow(box.caption) + "] " + Narrow(box.text) + "\n";
  return text;
}

}  // namespace tkr::test
