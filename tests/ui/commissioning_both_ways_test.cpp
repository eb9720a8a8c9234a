// One building, two front ends, one journal: a plan begun with the console
// tool's station (tkr20.exe, its own simulated bus) and finished in the
// commissioning window, and the other way round; each sees what the other
// journalled, and neither works a location twice.
#include <windows.h>

#include <gtest/gtest.h>

#include "sim/simulator.h"
#include "tests/support/utf8.h"
#include "tests/ui/commissioning_run_fixture.h"
#include "tests/ui/dialog_harness.h"
#include "ui/commissioning/commissioning_dialog.h"
#include "ui/resource.h"

namespace tkr::test {
namespace {

// A blank switch for the console's simulator.
constexpr char kConsoleBus[] =
    "switch 0x40 memory 000000000000000000000000000000000000000000000000000000000000000000";

// Takes the running test program's full path and swaps the file name: from C:\out\tests.exe and
// tkr20.exe it makes C:\out\tkr20.exe, so the console tool has to lie in the same folder as the
// test.
std::wstring BesideThisProgram(const wchar_t* name) {
  wchar_t path[MAX_PATH] = {};
  ::GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder(path);
  // With no separator, find_last_of gives npos, and npos + 1 wraps to 0: the folder part is empty
  // and the bare name comes back.
  return folder.substr(0, folder.find_last_of(L"\\/") + 1) + name;
}

struct ConsoleRun {
  DWORD exitCode = 0;
  std::string output;
};

// tkr20.exe with `arguments` in `folder`, on a simulated bus of its own;
// what it printed, standard output and errors together.
ConsoleRun RunConsole(const std::filesystem::path& folder, const std::wstring& arguments) {
  // A file instead of a pipe: the child can print any amount while this process only waits for its
  // end.
  const std::filesystem::path outputFile = folder / "console.txt";
  // The TRUE makes the handle inheritable; together with the TRUE passed to CreateProcessW it lets
  // the child write to the file.
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE output = ::CreateFileW(outputFile.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS, 0, nullptr);
  STARTUPINFOW start{};
  start.cb = sizeof start;
  // Without this flag the three handles below are ignored and the output would not reach the file.
  start.dwFlags = STARTF_USESTDHANDLES;
  start.hStdOutput = output;
  start.hStdError = output;
  start.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
  ::SetEnvironmentVariableA("TKR_SIM_SETUP", kConsoleBus);
  std::wstring command = L"\"" + BesideThisProgram(L"tkr20.exe") + L"\" --kit sim --lang de " + arguments;
  PROCESS_INFORMATION process{};
  ConsoleRun run;
  // CreateProcessW may write into the command line, hence the mutable buffer. The null environment
  // hands on this process's own, with TKR_SIM_SETUP set above, and the working folder lets the
  // arguments name plan.csv without a path.
  if (::CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, folder.c_str(), &start,
                       &process)) {
    ::WaitForSingleObject(process.hProcess, INFINITE);
    ::GetExitCodeProcess(process.hProcess, &run.exitCode);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
  } else {
    // A launch that failed must not look like exit code 0, the default in ConsoleRun.
    run.exitCode = ~0u;
  }
  ::SetEnvironmentVariableA("TKR_SIM_SETUP", nullptr);
  ::CloseHandle(output);
  const std::vector<std::uint8_t> bytes = ReadAll(outputFile);
  run.output.assign(bytes.begin(), bytes.end());
  // The file was opened without sharing for deletion, so this works only after the handle has been
  // closed.
  std::filesystem::remove(outputFile);
  return run;
}

struct WindowOnBus {
  explicit WindowOnBus(const sim::Setup& setup) : simulator(setup), window(simulator.Kit(), UiLanguage::German,
                                                                           std::nullopt) {}
  // Declared before the window, so it is built first and destroyed last: the window works on this
  // simulator's kit for its whole life.
  sim::Simulator simulator;
  Modeless<CCommissioningDlg> window;
};

class BothWaysTest : public ::testing::Test {
 protected:
  void SetUp() override { m_plan = WritePlan(m_scratch, 3); }

  // The window on `setup`, its plan opened: `press` once, then until its run has ended.
  void InTheWindow(const sim::Setup& setup, int button, int selectRow = -1) {
    // A fresh simulator and window for each call; what carries over to the next run is the plan
    // and the journal on disk.
    WindowOnBus bus(setup);
    CCommissioningDlg& dialog = bus.window.dialog;
    ASSERT_TRUE(dialog.OpenPlan(m_plan.wstring()));
    Pump(&dialog);
    // The default of -1 keeps the selection that opening the plan left; 0 picks the first row.
    if (selectRow >= 0) {
      LVITEMW item{};
      item.stateMask = item.state = LVIS_SELECTED | LVIS_FOCUSED;
      ::SendMessageW(Item(bus.window.hwnd(), IDC_COMM_LIST), LVM_SETITEMSTATE, static_cast<WPARAM>(selectRow),
                     reinterpret_cast<LPARAM>(&item));
    }
    Click(dialog, button);
    // The automatic's button reads "Automatik starten" again once any run is over.
    while (!IsEnabled(bus.window.hwnd(), IDC_COMM_OPEN_PLAN)) {
      ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
      // The run needs its messages dispatched to get on; the wait above returns on new input or
      // after 20 ms, so the button's state is looked at again either way.
      Pump(&dialog);
    }
    // Kept in members because the window is gone once this function returns.
    m_line = Utf8(Text(bus.window.hwnd(), IDC_COMM_OPERATOR));
    m_summary = Utf8(Text(bus.window.hwnd(), IDC_COMM_SUMMARY));
  }
  // Read from disk at each call, so it shows the entries of both front ends.
  std::vector<std::string> Journal() const { return LocationsOf(JournalLines(m_plan)); }

  ScratchFolder m_scratch;
  std::filesystem::path m_plan;
  std::string m_line;
  std::string m_summary;
};

TEST_F(BothWaysTest, BegunOnTheConsoleAndFinishedInTheWindow) {
  // The count of 1 ends the loop after Raum 1 and leaves two of the three locations open for the
  // window.
  const ConsoleRun console = RunConsole(m_scratch.path(), L"provision plan.csv --loop --count 1");
  EXPECT_EQ(0u, console.exitCode) << console.output;
  EXPECT_NE(std::string::npos, console.output.find("Raum 1\tgeschrieben und geprüft")) << console.output;
  EXPECT_EQ(std::vector<std::string>{"Raum 1 verified"}, Journal());
  // The window takes the next open locations: two switches, one after the other.
  sim::Setup bus;
  // Plug, pull, plug, pull: one blank switch for each of the two open locations, the second one
  // tied to the first one's block write.
  bus.plugEvents = {PlugAfter(sim::Operation::kProbe, 1, 0, BlankSwitch()),
                    PullAfter(sim::Operation::kBlockWrite, 1, 2),
                    PlugAfter(sim::Operation::kBlockWrite, 1, 5, BlankSwitch()),
                    PullAfter(sim::Operation::kBlockWrite, 2, 2)};
  InTheWindow(bus, IDC_COMM_AUTOMATIC);
  // The whole list is compared, so a second entry for Raum 1 or a changed order fails as well as a
  // missing one.
  EXPECT_EQ((std::vector<std::string>{"Raum 1 verified", "Raum 2 verified", "Raum 3 verified"}), Journal());
  EXPECT_EQ("Alle Orte des Plans sind erledigt.", m_line);
  // The window worked two locations itself; the third one counted here is the console's.
  EXPECT_EQ("3 Orte, davon 3 erledigt, 0 fehlgeschlagen", m_summary);
  const std::vector<std::uint8_t> journal = ReadAll(m_plan.parent_path() / "plan.journal.csv");
  std::printf("console:\n%s\nwindow: %s\n%s\njournal:\n%s\n", console.output.c_str(), m_line.c_str(),
              m_summary.c_str(), std::string(journal.begin(), journal.end()).c_str());
}

TEST_F(BothWaysTest, BegunInTheWindowAndFinishedOnTheConsole) {
  sim::Setup bus;
  // One switch present from the start is enough, as the button writes just the selected row.
  bus.switches = {BlankSwitch()};
  InTheWindow(bus, IDC_COMM_WRITE_SELECTED, 0);
  EXPECT_EQ(std::vector<std::string>{"Raum 1 verified"}, Journal());
  // Each pass is a new process with a bus of its own, so it can learn which location is next only
  // from the files in the folder.
  for (const char* location : {"Raum 2", "Raum 3"}) {
    const ConsoleRun console = RunConsole(m_scratch.path(), L"provision plan.csv --next");
    EXPECT_EQ(0u, console.exitCode) << console.output;
    EXPECT_NE(std::string::npos, console.output.find(std::string(location) + "\tgeschrieben und geprüft"))
        << console.output;
  }
  // With all three done, a further call has to report that and, as the next check shows, add
  // nothing to the journal.
  const ConsoleRun done = RunConsole(m_scratch.path(), L"provision plan.csv --next");
  EXPECT_NE(std::string::npos, done.output.find("Alle Orte des Plans sind erledigt.")) << done.output;
  EXPECT_EQ((std::vector<std::string>{"Raum 1 verified", "Raum 2 verified", "Raum 3 verified"}), Journal());
  const std::vector<std::uint8_t> journal = ReadAll(m_plan.parent_path() / "plan.journal.csv");
  std::printf("window: %s\nconsole, last: %s\njournal:\n%s\n", m_line.c_str(), done.output.c_str(),
              std::string(journal.begin(), journal.end()).c_str());
}

}  // namespace
}  // namespace tkr::test
