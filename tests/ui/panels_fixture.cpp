/*
 * Runs the main dialog against a simulated wall switch and reads back what its panels show. Start
 * puts a block into the simulator, opens the dialog and clicks connect; after that the helpers
 * click and select in the dialog, then report controls, frame colours or switch memory. Blocks are
 * in key-side order for the test and are converted on their way into and out of the simulator. The
 * dialog has to go before the simulator it is connected to.
 */
#include "tests/ui/panels_fixture.h"

#include <cstdio>

#include "ui/own_group_box.h"
#include "ui/panel_ids.h"
#include "ui/resource.h"

namespace tkr::test {

namespace {

// Reads the colours ApplyGroupBoxStyle left in a frame.
struct FrameProbe : COwnGroupBox {
  // Naming the members through FrameProbe satisfies the access check for protected members, while
  // the resulting pointers belong to COwnGroupBox and so work on a box that is not a FrameProbe.
  static FrameColours Of(const COwnGroupBox& box) {
    return {box.*(&FrameProbe::m_clrFrameDark), box.*(&FrameProbe::m_clrCaptionText)};
  }
};

// The handler receives no context argument, so it finds its collector here. There is room for one
// live DebugOutput at a time.
DebugOutput* g_debugOutput = nullptr;
constexpr DWORD kDebugPrintException = 0x40010006;  // raised by OutputDebugStringA

}  // namespace

DebugOutput::DebugOutput() {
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
    // The count includes the null: for "abc" it is 4, and 3 characters are appended. A count of 0
    // has to be kept out because length - 1 would wrap to a huge value.
    if (text != nullptr && length > 0) g_debugOutput->m_text.append(text, length - 1);
  }
  // The exception is only observed; passing it on lets OutputDebugStringA finish as it would
  // without this collector.
  return EXCEPTION_CONTINUE_SEARCH;
}

std::string Hex(const ConfigBlock& block) {
  std::string text;
  // Room for two digits, the space and the closing null.
  char byte[4];
  for (std::uint8_t value : block) {
    std::snprintf(byte, sizeof byte, "%02X ", value);
    text += byte;
  }
  return text;
}

// Each pair is the address byte, then the function byte, in the order 1A, 1B, 2A, 2B. The last
// pair, 0xFF and 0x04, means all devices with mode 4 and scene 0.
ConfigBlock EditableBlock() { return BlockOf(0, {{{0x03, 0x02}, {0x05, 0x03}, {0x85, 0x06}, {0xFF, 0x04}}}); }

void ConnectedDialog::Start(const ConfigBlock& memory, std::vector<sim::Fault> faults) {
  // SetUp has already started a pair when a test calls Start itself, so the old one is dropped
  // first.
  ui.reset();
  simulator.reset();
  sim::Setup setup = sim::DefaultSetup();
  setup.switches.front().memory = ToDeviceOrder(memory);
  setup.faults = std::move(faults);
  setup.keepLog = false;
  simulator = std::make_unique<sim::Simulator>(setup);
  ui = std::make_unique<Modeless<CTKR20KonfiguratorDlg>>(sim::SimulatorKit());
  ASSERT_TRUE(ui->created);
  ASSERT_EQ(Dlg().m_languageId, 1031) << "these tests run with LC_ALL=de_DE";
  // Has to exist before the click, since a modal message box would hold the click up until it is
  // answered.
  MessageBoxAnswerer answerer;
  Click(Dlg(), IDC_CONNECT);
  ASSERT_NE(Dlg().m_dongle, nullptr);
  ASSERT_TRUE(answerer.Seen().empty()) << "connecting showed: " << answerer.Seen().front().text;
}

void ConnectedDialog::TearDown() {
  ui.reset();
  simulator.reset();
}

ConfigBlock ConnectedDialog::SwitchBlock() const {
  return ToKeySideOrder(simulator->Memory(sim::kDefaultSwitchAddress).value());
}

void ConnectedDialog::PutIntoSwitch(const ConfigBlock& block) {
  ASSERT_TRUE(simulator->SetMemory(sim::kDefaultSwitchAddress, ToDeviceOrder(block)));
}

std::vector<SeenMessageBox> ConnectedDialog::ReadOut() {
  MessageBoxAnswerer answerer;
  Click(Dlg(), IDC_READ_OUT);
  return answerer.Seen();
}

std::vector<SeenMessageBox> ConnectedDialog::Transmit() {
  MessageBoxAnswerer answerer;
  Click(Dlg(), IDC_TRANSMIT);
  return answerer.Seen();
}

Icon ConnectedDialog::StatusIcon() const {
  const HICON icon = StaticIcon(Hwnd(), IDC_STATUS_ICON);
  const CTKR20KonfiguratorDlg& dialog = ui->dialog;
  if (icon == nullptr) return Icon::None;
  if (icon == dialog.m_hIconStatusOk) return Icon::Ok;
  if (icon == dialog.m_hIconStatusError) return Icon::Error;
  if (icon == dialog.m_hIconStatusChanged) return Icon::Changed;
  // An unknown icon also returns None, so the recorded failure is what tells it from an empty
  // control.
  ADD_FAILURE() << "the status icon is none of the three status icons";
  return Icon::None;
}

std::wstring ConnectedDialog::StatusText() const { return Text(Hwnd(), IDC_STATUS_TEXT); }

FrameColours ConnectedDialog::Frame(int side) { return FrameProbe::Of(Dlg().m_keySideFrame[side]); }

std::vector<int> ConnectedDialog::EnabledControls(int side) const {
  std::vector<int> enabled;
  for (const SideIds* ids : kPanelControlKinds) {
    if (IsEnabled(Hwnd(), (*ids)[side])) enabled.push_back((*ids)[side]);
  }
  return enabled;
}

std::wstring ConnectedDialog::PanelState() const {
  const HWND dlg = Hwnd();
  std::wstring state;
  auto line = [&](int id, const std::wstring& what) {
    state += std::to_wstring(id) + (IsEnabled(dlg, id) ? L" on " : L" off ") + what + L"\n";
  };
  for (int side = 0; side < kSides; ++side) {
    for (const SideIds* lists : {&kModeListIds, &kSceneListIds, &kAddressListIds, &kGroupListIds}) {
      const int id = (*lists)[side];
      // Count and first entry are part of the line so that a refilled or translated list shows up
      // even if the selected index stays the same.
      line(id, L"sel " + std::to_wstring(ComboSelection(dlg, id)) + L" of " + std::to_wstring(ComboCount(dlg, id)) +
                   L" " + ComboItem(dlg, id, 0));
    }
    line(kSliderIds[side], L"at " + std::to_wstring(SliderPosition(dlg, kSliderIds[side])));
    line(kValueTextIds[side], Text(dlg, kValueTextIds[side]));
    for (int choice = 0; choice < kAddressingChoiceCount; ++choice) {
      const int id = AddressingRadioId(side, choice);
      line(id, IsChecked(dlg, id) ? L"checked" : L"");
    }
    for (const SideIds* labels : {&kModeLabelIds, &kSceneLabelIds, &kValueLabelIds, &kDevicesLabelIds}) {
      line((*labels)[side], L"");
    }
  }
  for (int id : {IDC_TWO_ROCKERS, IDC_ONE_ROCKER}) line(id, IsChecked(dlg, id) ? L"checked" : L"");
  for (int id : {IDC_ROCKER1_FRAME, IDC_ROCKER2_FRAME}) line(id, L"");
  return state;
}

void ConnectedDialog::SelectMode(int side, int index) { Select(Dlg(), kModeListIds[side], index); }

}  // namespace tkr::test
