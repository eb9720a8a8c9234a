// A recording of tkr20 --record replayed through the window: the program's own
// kit loader finds the substitute iowkit.dll beside the test, which answers
// from the recording that TKR_SIM_REPLAY names. The window connects, reads
// the recorded block out and disconnects, every call as recorded but for the
// probes the tool made along the rest of the bus, which the window passes
// over. Run once per recording: the window's own (switch at the top
// address), and a user's read and doctor (switch at 0x40).
#include <windows.h>

#include <gtest/gtest.h>

#include "device/kit_loader.h"
#include "sim/setup.h"
#include "sim/sim_control.h"
#include "tests/ui/main_dialog_fixture.h"
#include "ui/resource.h"

namespace tkr::test {
namespace {

std::string ReplayVerdict() {
  const auto verdict = reinterpret_cast<TkrSimReplayVerdictFn>(reinterpret_cast<void (*)()>(
      ::GetProcAddress(::GetModuleHandleW(L"iowkit.dll"), MAKEINTRESOURCEA(TKR_SIM_REPLAY_VERDICT))));
  if (verdict == nullptr) return "iowkit.dll has no replay verdict";
  char text[512] = {};
  return verdict(text, sizeof text) == 0 ? "" : text;
}

TEST(WindowReplay, TheRecordedReadOutConnectsTheWindow) {
  test::Modeless<CTKR20KonfiguratorDlg> ui(LoadedKit());
  ASSERT_TRUE(ui.created);
  test::MessageBoxAnswerer answerer;
  test::Click(ui.dialog, IDC_CONNECT);
  EXPECT_TRUE(answerer.Seen().empty()) << test::Describe(answerer.Seen());
  EXPECT_EQ(test::Hex(ToKeySideOrder(sim::DefaultMemory())), test::Hex(test::DialogState(ui.dialog).Block()));
  EXPECT_TRUE(test::IsEnabled(ui.hwnd(), IDC_DISCONNECT));
  test::Click(ui.dialog, IDC_DISCONNECT);
  EXPECT_EQ("", ReplayVerdict());
}

}  // namespace
}  // namespace tkr::test
