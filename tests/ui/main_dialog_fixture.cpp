/*
 * Builds the main dialog on a simulated dongle and switch and gives tests the means to drive it
 * and read back what it shows. Start or StartConnected creates a MainDialogUi, which holds
 * simulator and dialog together; clicks and commands then go through ClickAnswering and
 * CommandAnswering, which return the message boxes seen meanwhile. Results are read from the
 * window's controls, from the dialog's members through DialogState, and from the simulator's
 * memory. Blocks are kept in key-side order here and are converted only on their way into or out
 * of the simulator. DebugOutput stands apart and collects debugger text through one global
 * pointer.
 */
#include "tests/ui/main_dialog_fixture.h"

#include <cstdio>

#include "ui/own_group_box.h"
#include "ui/resource.h"

namespace tkr::test {

namespace {

// Reads the colours ApplyGroupBoxStyle left in a frame.
struct FrameProbe : COwnGroupBox {
  static FrameColours Of(const COwnGroupBox& box) {
    // Naming the members through the derived class is what grants access to them; the resulting
    // member pointers still apply to a plain COwnGroupBox.
    return {box.*(&FrameProbe::m_clrFrameDark), box.*(&FrameProbe::m_clrCaptionText)};
  }
};

// The exception callback gets no user data, so it finds its collector here; only one DebugOutput
// may live at a time.
DebugOutput* g_debugOutput = nullptr;
constexpr DWORD kDebugPrintException = 0x40010006;  // raised by OutputDebugStringA

std::string Narrow(const std::wstring& text) {
  std::string narrow;
  // Anything beyond ASCII becomes a question mark, so "Übertragen" reads "?bertragen".
  for (wchar_t c : text) narrow += c < 128 ? static_cast<char>(c) : '?';
  return narrow;
}

}  // namespace

std::string Hex(const ConfigBlock& block) {
  std::string text;
  char byte[4];
  for (std::uint8_t value : block) {
    std::snprintf(byte, sizeof byte, "%02X ", value);
    text += byte;
  }
  return text;
}

// Each pair is an address byte and a mode: 0x03 is device 1 (1 * 2 + 1), 0x05 device 2 (2 * 2 +
// 1), 0x85 group 2 (0x80 + 2 * 2 + 1) and 0xFF all devices.
ConfigBlock EditableBlock() { return BlockOf(0, {{{0x03, 0x02}, {0x05, 0x03}, {0x85, 0x06}, {0xFF, 0x04}}}); }

sim::Setup OneSwitchHolding(const ConfigBlock& memory) {
  sim::Setup setup;
  setup.switches.push_back({sim::kDefaultSwitchAddress, sim::kDefaultSwitchType, ToDeviceOrder(memory)});
  return setup;
}

std::vector<std::uint8_t> TkrFileBytes(const ConfigBlock& block) {
  std::string text;
  char line[16];
  std::snprintf(line, sizeof line, "%02X\n", block[0]);
  text += line;
  for (int j = 0; j < 16; ++j) {
    // The upper half of the block comes first on each line: j = 0 writes bytes 17 and 1, j = 15
    // bytes 32 and 16.
    std::snprintf(line, sizeof line, "%02X;%02X\n", block[17 + j], block[1 + j]);
    text += line;
  }
  std::vector<std::uint8_t> bytes;
  // The text is pure ASCII, so a zero high byte after each character makes it UTF-16LE.
  for (char c : text) bytes.insert(bytes.end(), {static_cast<std::uint8_t>(c), 0});
  return bytes;
}

std::string Describe(const std::vector<SeenMessageBox>& boxes) {
  if (boxes.empty()) return "(no message box)";
  std::string text;
  for (const SeenMessageBox& box : boxes) {
    text += '[';
    text += Narrow(box.caption);
    text += "] ";
    text += Narrow(box.text);
    text += '\n';
  }
  return text;
}

DebugOutput::DebugOutput() {
  // Set before the handler is registered, so that the first exception already finds its collector;
  // the 1 puts the handler at the front of the chain.
  g_debugOutput = this;
  m_handler = ::AddVectoredExceptionHandler(1, Handler);
}

DebugOutput::~DebugOutput() {
  ::RemoveVectoredExceptionHandler(m_handler);
  g_debugOutput = nullptr;
}

LONG CALLBACK DebugOutput::Handler(EXCEPTION_POINTERS* info) {
  const EXCEPTION_RECORD* record = info->ExceptionRecord;
  if (g_debugOutput != nullptr && record->ExceptionCode == kDebugPrintException && record->NumberParameters >= 2) {
    const auto* text = reinterpret_cast<const char*>(record->ExceptionInformation[1]);
    const std::size_t length = record->ExceptionInformation[0];  // with the closing null
    // The closing null is left out: "ab" arrives with length 3 and adds two characters.
    if (text != nullptr && length > 0) g_debugOutput->m_text.append(text, length - 1);
  }
  // Passing the exception on lets OutputDebugStringA handle it itself, so the program continues as
  // it would without the collector.
  return EXCEPTION_CONTINUE_SEARCH;
}

bool DialogState::HoldDongle(bool switchConnected) {
  // Call this with no handle held, because the new one replaces m_dongle without closing it.
  m_dialog.m_dongle = m_dialog.m_kit.open();
  m_dialog.m_switchConnected = switchConnected && m_dialog.m_dongle != nullptr;
  return m_dialog.m_dongle != nullptr;
}

void DialogState::DropDongle() {
  if (m_dialog.m_dongle != nullptr) m_dialog.m_kit.close(m_dialog.m_dongle);
  m_dialog.m_dongle = nullptr;
  m_dialog.m_switchConnected = false;
}

void PostQuit(HWND dialog, QuitPath path, HWND keyTarget) {
  switch (path) {
    // The key goes to the focused window and is queued, so the message loop can translate it as a
    // real one. In the key-up value, bits 30 and 31 mark a key that was down and is now released.
    case QuitPath::Escape:
      ::PostMessageW(keyTarget, WM_KEYDOWN, VK_ESCAPE, 1);
      ::PostMessageW(keyTarget, WM_KEYUP, VK_ESCAPE, 0xC0000001);
      break;
    case QuitPath::CloseBox:
      ::PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
      break;
    case QuitPath::ExitMenu:
      ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(ID_FILE_EXIT, 0), 0);
      break;
  }
}

// The bases are built in the order of the class declaration, so the simulator already exists when
// its Kit() is passed to the dialog.
MainDialogUi::MainDialogUi(const sim::Setup& setup)
    : SimulatorFirst(setup), Modeless<CTKR20KonfiguratorDlg>(simulator.Kit()) {}

std::vector<SeenMessageBox> MainDialogUi::ClickAnswering(int id, std::vector<int> answers) {
  // The answerer must exist before the click, since a message box would otherwise wait for a user.
  MessageBoxAnswerer answerer(std::move(answers));
  Click(dialog, id);
  return answerer.Seen();
}

std::vector<SeenMessageBox> MainDialogUi::CommandAnswering(UINT command, std::vector<int> answers) {
  MessageBoxAnswerer answerer(std::move(answers));
  Command(dialog, command);
  return answerer.Seen();
}

void MainDialogUi::Quit(QuitPath path, HWND keyTarget) {
  PostQuit(Hwnd(), path, keyTarget);
  Pump(&dialog);
}

Indicator MainDialogUi::IndicatorOf(int id) const {
  // Handles are compared, not pictures. The null checks keep an empty control from matching an
  // icon that failed to load.
  const HICON icon = StaticIcon(Hwnd(), id);
  if (icon != nullptr && icon == State().IndicatorOk()) return Indicator::Ok;
  if (icon != nullptr && icon == State().IndicatorFailed()) return Indicator::Failed;
  return Indicator::Other;
}

Icon MainDialogUi::StatusIcon() const {
  const HICON icon = StaticIcon(Hwnd(), IDC_STATUS_ICON);
  if (icon == nullptr) return Icon::None;
  if (icon == State().StatusOk()) return Icon::Ok;
  if (icon == State().StatusError()) return Icon::Error;
  if (icon == State().StatusChanged()) return Icon::Changed;
  ADD_FAILURE() << "the status icon is none of the three status icons";
  return Icon::None;
}

std::wstring MainDialogUi::StatusText() const { return Text(Hwnd(), IDC_STATUS_TEXT); }

FrameColours MainDialogUi::Frame(KeySide side) const {
  return FrameProbe::Of(State().KeySideFrame(side));
}

UINT MainDialogUi::MenuFlags(UINT command) const { return MenuItemState(Hwnd(), command) & (MF_DISABLED | MF_GRAYED); }

ConfigBlock MainDialogUi::SwitchBlock() const {
  return ToKeySideOrder(simulator.Memory(sim::kDefaultSwitchAddress).value());
}

void MainDialogUi::PutIntoSwitch(const ConfigBlock& block) {
  // A failed assertion leaves only this function; the calling test runs on.
  ASSERT_TRUE(simulator.SetMemory(sim::kDefaultSwitchAddress, ToDeviceOrder(block)));
}

std::vector<int> MainDialogUi::EnabledControls(KeySide side) const {
  std::vector<int> enabled;
  for (const SideIds* ids : kPanelControlKinds) {
    if (IsEnabled(Hwnd(), (*ids)[Index(side)])) enabled.push_back((*ids)[Index(side)]);
  }
  return enabled;
}

std::wstring MainDialogUi::PanelState() const {
  const HWND dlg = Hwnd();
  std::wstring state;
  // Writes one line per control; a German scene list at its start ends in "sel 0 of 16 Gehe zu 0",
  // so a language change shows up too.
  auto line = [&](int id, const std::wstring& what) {
    state += std::to_wstring(id) + (IsEnabled(dlg, id) ? L" on " : L" off ") + what + L"\n";
  };
  for (KeySide side : kKeySides) {
    for (const SideIds* lists : {&kModeListIds, &kSceneListIds, &kAddressListIds, &kGroupListIds}) {
      const int id = (*lists)[Index(side)];
      line(id, L"sel " + std::to_wstring(ComboSelection(dlg, id)) + L" of " + std::to_wstring(ComboCount(dlg, id)) +
                   L" " + ComboItem(dlg, id, 0));
    }
    line(kSliderIds[Index(side)], L"at " + std::to_wstring(SliderPosition(dlg, kSliderIds[Index(side)])));
    line(kValueTextIds[Index(side)], Text(dlg, kValueTextIds[Index(side)]));
    for (int choice = 0; choice < kAddressingChoiceCount; ++choice) {
      const int id = AddressingRadioId(side, choice);
      line(id, IsChecked(dlg, id) ? L"checked" : L"");
    }
    for (const SideIds* labels : {&kModeLabelIds, &kSceneLabelIds, &kValueLabelIds, &kDevicesLabelIds}) {
      line((*labels)[Index(side)], L"");
    }
  }
  for (int id : {IDC_TWO_ROCKERS, IDC_ONE_ROCKER}) line(id, IsChecked(dlg, id) ? L"checked" : L"");
  for (int id : {IDC_ROCKER1_FRAME, IDC_ROCKER2_FRAME}) line(id, L"");
  return state;
}

void MainDialogTest::Start(const sim::Setup& setup) {
  // Without this, the new simulator and dialog would be built while the old pair still lived.
  ui.reset();
  ui = std::make_unique<MainDialogUi>(setup);
  dlg = ui->Hwnd();
  ASSERT_TRUE(ui->created);
}

// Any `faults` passed must let connecting succeed without a message box, or the assertions below
// fail.
void MainDialogTest::StartConnected(const ConfigBlock& memory, std::vector<sim::Fault> faults) {
  sim::Setup setup = sim::DefaultSetup();
  setup.switches.front().memory = ToDeviceOrder(memory);
  setup.faults = std::move(faults);
  Start(setup);
  ASSERT_EQ(ui->dialog.Language(), UiLanguage::German) << "these tests run with LC_ALL=de_DE";
  const auto boxes = ui->ClickAnswering(IDC_CONNECT);
  ASSERT_NE(ui->State().Dongle(), nullptr);
  ASSERT_TRUE(boxes.empty()) << "connecting showed: " << Describe(boxes);
}

void MainDialogTest::StartSimulator(const sim::Setup& setup) {
  bareSimulator = std::make_unique<sim::Simulator>(setup);
}

void MainDialogTest::TearDown() {
  ui.reset();
  bareSimulator.reset();
}

}  // namespace tkr::test
