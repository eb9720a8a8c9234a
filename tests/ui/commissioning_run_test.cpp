// The commissioning window's switch work, driven through the real window on
// the in-process simulator with its plug schedule: the buttons, the
// operator's line (words, colour), the rows and the summary after each
// journal line, stops while waiting and while writing, closing while the
// automatic runs, and the journal's lock against a console station.
#include <windows.h>
#include <commctrl.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "config/utf8_path.h"
#include "device/i2c_transport.h"
#include "i18n/string_ids.h"
#include "provision/journal_opening.h"
#include "sim/simulator.h"
#include "tests/support/utf8.h"
#include "tests/ui/commissioning_run_fixture.h"
#include "tests/ui/dialog_harness.h"
#include "ui/commissioning/commissioning_dialog.h"
#include "ui/resource.h"

namespace tkr::test {

// The window's switch work as the tests arrange and read it.
class CommissioningRunState {
 public:
  explicit CommissioningRunState(CCommissioningDlg& dialog) : m_dialog(dialog) {}
  void SetPollInterval(std::chrono::milliseconds interval) { m_dialog.m_pollInterval = interval; }
  bool Running() const { return m_dialog.m_running; }
  bool Stopping() const { return m_dialog.m_worker.Stopping(); }

 private:
  CCommissioningDlg& m_dialog;
};

namespace {

using sim::Operation;

// The simulator comes first, so the window goes before it.
struct Bus {
  explicit Bus(const sim::Setup& setup) : simulator(setup) {}
  sim::Simulator simulator;
};

struct Window : Bus, Modeless<CCommissioningDlg> {
  Window(const sim::Setup& setup, UiLanguage language)
      : Bus(setup), Modeless<CCommissioningDlg>(simulator.Kit(), language, std::nullopt) {}
};

sim::Setup OnTheBus(std::vector<sim::SwitchSetup> switches, std::vector<sim::PlugEvent> plugs = {}) {
  sim::Setup setup;
  setup.switches = std::move(switches);
  setup.plugEvents = std::move(plugs);
  return setup;
}

class CommissioningRunTest : public ::testing::Test {
 protected:
  void Open(const sim::Setup& setup, int rows = 3, UiLanguage language = UiLanguage::German) {
    m_window.reset();
    m_scratch.Empty();
    m_plan = WritePlan(m_scratch, rows);
    m_window = std::make_unique<Window>(setup, language);
    ASSERT_TRUE(m_window->created);
    State().SetPollInterval(std::chrono::milliseconds(1));
    ASSERT_TRUE(Dlg().OpenPlan(m_plan.wstring()));
    Pump(&Dlg());
  }
  CCommissioningDlg& Dlg() { return m_window->dialog; }
  HWND Hwnd() { return m_window->hwnd(); }
  sim::Simulator& Sim() { return m_window->simulator; }
  CommissioningRunState State() { return CommissioningRunState(Dlg()); }

  void SelectRow(int index) {
    LVITEMW item{};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    ::SendMessageW(Item(Hwnd(), IDC_COMM_LIST), LVM_SETITEMSTATE, static_cast<WPARAM>(index),
                   reinterpret_cast<LPARAM>(&item));
    Pump(&Dlg());
  }
  // Delivers the window's messages until `done`; the test's time limit ends a hang.
  void PumpUntil(const std::function<bool()>& done) {
    while (!done()) {
      ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
      Pump(&Dlg());
    }
  }
  void WaitForTheEnd() {
    PumpUntil([this] { return !State().Running(); });
  }
  void Press(int id) { Click(Dlg(), id); }

  std::string Line() { return Utf8(Text(Hwnd(), IDC_COMM_OPERATOR)); }
  bool LineStartsWith(const std::string& start) { return Line().rfind(start, 0) == 0; }
  // The colour the operator's line is drawn in, as the window answers its static.
  COLORREF LineColour() {
    HDC dc = ::CreateCompatibleDC(nullptr);
    ::SendMessageW(Hwnd(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                   reinterpret_cast<LPARAM>(Item(Hwnd(), IDC_COMM_OPERATOR)));
    const COLORREF colour = ::GetTextColor(dc);
    ::DeleteDC(dc);
    return colour;
  }
  std::string Cell(int row, int column) {
    wchar_t text[256] = {};
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = 256;
    ::SendMessageW(Item(Hwnd(), IDC_COMM_LIST), LVM_GETITEMTEXTW, static_cast<WPARAM>(row),
                   reinterpret_cast<LPARAM>(&item));
    return Utf8(text);
  }
  std::vector<std::string> Journal() const { return LocationsOf(JournalLines(m_plan)); }
  ConfigBlock RowBlock(int n) const { return ReadTestPlan(m_plan).rows[static_cast<std::size_t>(n - 1)].block; }
  int Writes() { return Sim().Counts().Of(Operation::kBlockWrite); }
  std::string JournalName() const { return provision::JournalNameFor(Utf8Of(m_plan), ""); }

  ScratchFolder m_scratch;
  std::filesystem::path m_plan;
  std::unique_ptr<Window> m_window;
};

constexpr COLORREF kRed = RGB(200, 0, 0);
constexpr COLORREF kGreen = RGB(0, 120, 40);
constexpr COLORREF kBlue = RGB(0, 70, 150);
constexpr int kStateColumn = 1;

// Everything but the automatic's own button and Close, which a run disables.
constexpr int kOtherButtons[] = {IDC_COMM_WRITE_SELECTED, IDC_COMM_AUDIT, IDC_COMM_OPEN_PLAN, IDC_COMM_NEW_PLAN,
                                 IDC_COMM_EDIT_PLAN, IDC_COMM_BUILDING_REPORT};

TEST_F(CommissioningRunTest, WriteSelectedWritesTheRowAndShowsItDone) {
  Open(OnTheBus({BlankSwitch()}));
  Sim().KeepLog(true);
  SelectRow(1);
  Press(IDC_COMM_WRITE_SELECTED);
  WaitForTheEnd();
  EXPECT_EQ(ToDeviceOrder(RowBlock(2)), Sim().Memory(0x40));
  EXPECT_EQ(1, Writes());
  EXPECT_EQ(std::vector<std::string>{"Raum 2 verified"}, Journal());
  EXPECT_TRUE(LineStartsWith("Raum 2: geschrieben und geprüft – bitte abziehen (")) << Line();
  EXPECT_EQ(kGreen, LineColour());
  EXPECT_EQ("erledigt", Cell(1, kStateColumn));
  EXPECT_EQ("offen", Cell(0, kStateColumn));
  EXPECT_EQ("3 Orte, davon 1 erledigt, 0 fehlgeschlagen", Utf8(Text(Hwnd(), IDC_COMM_SUMMARY)));
  EXPECT_EQ(0, Sim().OpenHandles());
  for (int id : kOtherButtons) EXPECT_TRUE(IsEnabled(Hwnd(), id)) << id;
}

// Opening the plan selected its first location; with the selection taken
// away, writing and the audit say what to do and touch nothing.
TEST_F(CommissioningRunTest, WithoutARowChosenWriteAndAuditSaySoAndTouchNothing) {
  Open(OnTheBus({BlankSwitch()}));
  Sim().KeepLog(true);
  LVITEMW none{};
  none.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  ::SendMessageW(Item(Hwnd(), IDC_COMM_LIST), LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&none));
  for (int button : {IDC_COMM_WRITE_SELECTED, IDC_COMM_AUDIT}) {
    Press(button);
    EXPECT_EQ("Zuerst in der Liste einen Ort wählen.", Line()) << button;
    EXPECT_FALSE(State().Running()) << button;
  }
  EXPECT_EQ(0, Writes());
  EXPECT_TRUE(Journal().empty());
  EXPECT_EQ(0, Sim().OpenHandles());
}

// While the automatic waits, only its own button (now "Automatik beenden")
// and Close can be used; its stop ends the wait, and all is as before.
TEST_F(CommissioningRunTest, TheAutomaticRunsAloneAndStopsWhileItWaits) {
  Open(OnTheBus({}));
  Press(IDC_COMM_AUTOMATIC);
  PumpUntil([this] { return LineStartsWith("Warte auf einen Wandtaster für Raum 1 …"); });
  EXPECT_EQ(L"Automatik beenden", Text(Hwnd(), IDC_COMM_AUTOMATIC));
  for (int id : kOtherButtons) EXPECT_FALSE(IsEnabled(Hwnd(), id)) << id;
  EXPECT_TRUE(IsEnabled(Hwnd(), IDC_COMM_AUTOMATIC));
  EXPECT_TRUE(IsEnabled(Hwnd(), IDCANCEL));
  EXPECT_EQ(kBlue, LineColour());
  Press(IDC_COMM_AUTOMATIC);
  WaitForTheEnd();
  EXPECT_EQ("Beendet.", Line());
  EXPECT_EQ(L"Automatik starten", Text(Hwnd(), IDC_COMM_AUTOMATIC));
  for (int id : kOtherButtons) EXPECT_TRUE(IsEnabled(Hwnd(), id)) << id;
  EXPECT_TRUE(Journal().empty());
  EXPECT_EQ(0, Sim().OpenHandles());
}

TEST_F(CommissioningRunTest, TheAutomaticWorksThreeSwitchesPluggedInOneAfterAnother) {
  Open(OnTheBus({}, {PlugAfter(Operation::kProbe, 3, 0, BlankSwitch()), PullAfter(Operation::kBlockWrite, 1, 2),
                     PlugAfter(Operation::kBlockWrite, 1, 5, BlankSwitch()), PullAfter(Operation::kBlockWrite, 2, 2),
                     PlugAfter(Operation::kBlockWrite, 2, 5, BlankSwitch()), PullAfter(Operation::kBlockWrite, 3, 2)}));
  Press(IDC_COMM_AUTOMATIC);
  WaitForTheEnd();
  EXPECT_EQ((std::vector<std::string>{"Raum 1 verified", "Raum 2 verified", "Raum 3 verified"}), Journal());
  for (int row = 0; row < 3; ++row) EXPECT_EQ("erledigt", Cell(row, kStateColumn)) << row;
  EXPECT_EQ("Alle Orte des Plans sind erledigt.", Line());
  EXPECT_EQ(kGreen, LineColour());
  EXPECT_EQ("3 Orte, davon 3 erledigt, 0 fehlgeschlagen", Utf8(Text(Hwnd(), IDC_COMM_SUMMARY)));
  EXPECT_EQ(0, Sim().OpenHandles());
}

// What the operator sees at each kind of round, and what it leaves behind;
// the window stops the automatic once the round's line has shown.
TEST_F(CommissioningRunTest, EachRoundOfTheAutomaticSaysWhatToDo) {
  const struct Case {
    const char* name;
    std::vector<sim::SwitchSetup> bus;
    bool failVerification;
    const char* line;  // its start
    COLORREF colour;
    std::vector<std::string> journal;
    int writes;
  } cases[] = {
      {"a switch left in", {BlankSwitch()}, false, "Raum 1: geschrieben und geprüft – bitte abziehen (", kGreen,
       {"Raum 1 verified"}, 1},
      {"two at once", {BlankSwitch(0x40), BlankSwitch(0x44)}, false,
       "Mehrere Wandtaster am Bus (0x40, 0x44): in dieser Runde wird nichts geschrieben.", kRed, {}, 0},
      {"a failed verification", {BlankSwitch()}, true,
       "Raum 1: fehlgeschlagen beim Prüfen (", kRed, {"Raum 1 failed:verify"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(OnTheBus(c.bus));
    int reads = 0;  // the first reads the switch as found, the second reads back what was written
    Sim().OnRequest([&](Operation operation, int) {
      if (c.failVerification && operation == Operation::kBlockRead && ++reads == 2) Sim().SetMemory(0x40, {});
    });
    Press(IDC_COMM_AUTOMATIC);
    PumpUntil([&] { return LineStartsWith(c.line); });
    // The switch stays in: the next rounds wait for it to go, writing nothing more.
    const int probes = Sim().Counts().Of(Operation::kProbe);
    PumpUntil([&] { return Sim().Counts().Of(Operation::kProbe) > probes + 20; });
    EXPECT_EQ(c.colour, LineColour());
    Press(IDC_COMM_AUTOMATIC);
    WaitForTheEnd();
    EXPECT_EQ(c.journal, Journal());
    EXPECT_EQ(c.writes, Writes());
  }
  EXPECT_EQ("fehlgeschlagen", Cell(0, kStateColumn));
  EXPECT_EQ("3 Orte, davon 0 erledigt, 1 fehlgeschlagen", Utf8(Text(Hwnd(), IDC_COMM_SUMMARY)));
}

// The stop pressed while the block is being written: the switch is still
// verified and journalled, then the automatic ends.
TEST_F(CommissioningRunTest, AStopDuringAWriteComesAfterTheSwitchsJournalLine) {
  Open(OnTheBus({BlankSwitch()}));
  HWND button = Item(Hwnd(), IDC_COMM_AUTOMATIC);
  Sim().OnRequest([&](Operation operation, int) {
    if (operation != Operation::kBlockWrite) return;
    ::PostMessageW(button, BM_CLICK, 0, 0);
    // The write goes on only once the window has asked to stop.
    while (!State().Stopping()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  });
  Press(IDC_COMM_AUTOMATIC);
  WaitForTheEnd();
  EXPECT_EQ(std::vector<std::string>{"Raum 1 verified"}, Journal());
  EXPECT_EQ(ToDeviceOrder(RowBlock(1)), Sim().Memory(0x40));
  EXPECT_EQ("Beendet.", Line());
  EXPECT_EQ("erledigt", Cell(0, kStateColumn));
  EXPECT_EQ(0, Sim().OpenHandles());
}

// Closing while the automatic runs asks first; Cancel leaves it running,
// OK stops it and closes the window.
TEST_F(CommissioningRunTest, ClosingWhileTheAutomaticRunsAsksFirst) {
  Open(OnTheBus({}));
  Press(IDC_COMM_AUTOMATIC);
  PumpUntil([this] { return LineStartsWith("Warte auf"); });
  {
    MessageBoxAnswerer answerer({IDCANCEL});
    Press(IDCANCEL);
    ASSERT_EQ(1u, answerer.Seen().size());
    EXPECT_EQ(L"Automatik läuft", answerer.Seen()[0].caption);
  }
  EXPECT_FALSE(Dlg().HasEnded());
  EXPECT_TRUE(State().Running());
  MessageBoxAnswerer answerer({IDOK});
  Press(IDCANCEL);
  EXPECT_EQ(1u, answerer.Seen().size());
  EXPECT_TRUE(Dlg().HasEnded());
  EXPECT_FALSE(State().Running());
  EXPECT_EQ(0, Sim().OpenHandles());
}

// A console station and the window on the same plan: whichever comes
// second is refused and says so; the one that runs is left alone.
TEST_F(CommissioningRunTest, TheJournalsLockKeepsAConsoleStationAndTheWindowApart) {
  Open(OnTheBus({BlankSwitch()}));
  {
    provision::Journal console(PathFromUtf8(JournalName()).native());
    long holder = 0;
    ASSERT_FALSE(console.OpenForRun(holder));
    Press(IDC_COMM_AUTOMATIC);
    WaitForTheEnd();
    EXPECT_TRUE(LineStartsWith("Das Journal " + JournalName() + " wird gerade von ")) << Line();
    EXPECT_EQ(kRed, LineColour());
    EXPECT_EQ(0, Sim().Counts().opens);
  }
  Open(OnTheBus({}));
  Press(IDC_COMM_AUTOMATIC);
  PumpUntil([this] { return LineStartsWith("Warte auf"); });
  const provision::Plan plan = ReadTestPlan(m_plan);
  const provision::OpenedJournal console =
      provision::OpenJournalForRun(JournalName(), Utf8Of(m_plan), &plan, UiLanguage::English);
  EXPECT_FALSE(console.journal);
  ASSERT_TRUE(console.refusal);
  EXPECT_NE(std::string::npos, TextWith(UiLanguage::English, *console.refusal).find("is in use by another tkr20 run"));
  Press(IDC_COMM_AUTOMATIC);
  WaitForTheEnd();
}

TEST_F(CommissioningRunTest, TheWindowsWordsFollowItsLanguage) {
  Open(OnTheBus({BlankSwitch()}), 3, UiLanguage::English);
  SelectRow(2);
  Press(IDC_COMM_WRITE_SELECTED);
  WaitForTheEnd();
  EXPECT_TRUE(LineStartsWith("Raum 3: written and verified – please unplug it (")) << Line();
  Press(IDC_COMM_AUDIT);
  WaitForTheEnd();
  EXPECT_TRUE(LineStartsWith("Raum 3: the switch matches the plan (")) << Line();
  SelectRow(0);
  Press(IDC_COMM_AUDIT);
  WaitForTheEnd();
  EXPECT_TRUE(LineStartsWith("Raum 1: the switch differs from the plan (")) << Line();
  Open(OnTheBus({}), 3, UiLanguage::English);
  Press(IDC_COMM_AUTOMATIC);
  PumpUntil([this] { return LineStartsWith("Waiting for a switch for Raum 1 …"); });
  EXPECT_EQ(L"Stop automatic", Text(Hwnd(), IDC_COMM_AUTOMATIC));
  Press(IDC_COMM_AUTOMATIC);
  WaitForTheEnd();
  EXPECT_EQ("Stopped.", Line());
  EXPECT_EQ(L"Start automatic", Text(Hwnd(), IDC_COMM_AUTOMATIC));
}

}  // namespace
}  // namespace tkr::test
