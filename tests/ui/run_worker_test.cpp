// The commissioning window's worker on the in-process simulator: each job
// (one write, the automatic, an audit) as its events tell it, the switch's
// memory and the kit's requests as the simulator saw them, and the journal
// beside the plan as it is read back from disk.
#include "ui/commissioning/run_worker.h"

#include <windows.h>

#include <cstdio>
#include <functional>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "config/utf8_path.h"
#include "device/i2c_transport.h"
#include "i18n/string_ids.h"
#include "sim/simulator.h"
#include "tests/ui/commissioning_run_fixture.h"

namespace tkr::test {
namespace {

using Kind = RunEvent::Kind;
using provision::StationEventKind;
using sim::Operation;

// The station's events and the worker's own, as one list to compare.
enum class Seen { kWaiting, kFound, kTwo, kWritten, kVerified, kUnchanged, kFailed, kAudited, kRemoved, kStopped,
                  kNoDongle, kNoSwitch, kRefused, kLineLost, kFinished };

std::ostream& operator<<(std::ostream& out, Seen seen) {
  constexpr const char* kNames[] = {"waiting", "found", "two", "written", "verified", "unchanged", "failed", "audited",
                                    "removed", "stopped", "no-dongle", "no-switch", "refused", "line-lost", "finished"};
  return out << kNames[static_cast<int>(seen)];
}

Seen SeenOf(const RunEvent& event) {
  switch (event.kind) {
    case Kind::kStation: return static_cast<Seen>(static_cast<int>(event.station.kind));
    case Kind::kNoDongle: return Seen::kNoDongle;
    case Kind::kNoSwitch: return Seen::kNoSwitch;
    case Kind::kJournalRefused: return Seen::kRefused;
    case Kind::kLineLost: return Seen::kLineLost;
    case Kind::kFinished: break;
  }
  return Seen::kFinished;
}

class RunWorkerTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (m_window) ::DestroyWindow(m_window);
  }

  void Bus(sim::Setup setup) { m_simulator = std::make_unique<sim::Simulator>(std::move(setup)); }
  void Bus(std::vector<sim::SwitchSetup> switches, std::vector<sim::PlugEvent> plugs = {}) {
    sim::Setup setup;
    setup.switches = std::move(switches);
    setup.plugEvents = std::move(plugs);
    Bus(setup);
  }
  sim::Simulator& Sim() { return *m_simulator; }

  RunJob Job(RunKind kind, int rows, const std::string& location = {}) {
    m_plan = WritePlan(m_scratch, rows);
    RunJob job;
    job.kind = kind;
    job.kit = m_simulator->Kit();
    job.planPath = Utf8Of(m_plan);
    job.plan = ReadTestPlan(m_plan);
    job.location = location;
    job.pollInterval = std::chrono::milliseconds(1);
    return job;
  }

  // Runs the job to its end on the worker, taking its events on this
  // thread as the window does; `seen` sees each as it arrives.
  std::vector<Seen> Run(RunJob job, const std::function<void(const RunEvent&)>& seen = {}) {
    m_window = ::CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    m_inbox.Open(m_window);
    EXPECT_TRUE(m_worker.Start(std::move(job), m_inbox.Sender()));
    std::vector<Seen> kinds;
    MSG message;
    while (::GetMessageW(&message, m_window, 0, 0) > 0) {
      if (message.message != m_inbox.Message()) continue;
      std::unique_ptr<RunEvent> event = m_inbox.Take(message.wParam, message.lParam);
      if (!event) continue;
      if (seen) seen(*event);
      kinds.push_back(SeenOf(*event));
      m_events.push_back(*event);
      if (event->kind == Kind::kFinished) break;
    }
    m_worker.Finished();
    return kinds;
  }

  const RunEvent& Last(Seen kind) const {
    for (auto it = m_events.rbegin(); it != m_events.rend(); ++it) {
      if (SeenOf(*it) == kind) return *it;
    }
    ADD_FAILURE() << "no such event";
    return m_events.back();
  }
  ConfigBlock RowBlock(int n) const { return ReadTestPlan(m_plan).rows[static_cast<std::size_t>(n - 1)].block; }
  std::vector<std::string> Journal() const { return LocationsOf(JournalLines(m_plan)); }
  int Writes() const { return m_simulator->Counts().Of(Operation::kBlockWrite); }
  // A report written to the dongle that carries these bytes, as the kit's log shows it.
  bool LogHasWriteOf(const DeviceBlock& bytes) const {
    std::string hex;
    for (std::uint8_t byte : bytes) {
      char two[4];
      std::snprintf(two, sizeof two, " %02X", byte);
      hex += two;
    }
    const std::string log = m_simulator->LogText();
    for (std::size_t at = log.find(hex); at != std::string::npos; at = log.find(hex, at + 1)) {
      if (log.compare(log.rfind('\n', at) + 1, 6, "write ") == 0) return true;
    }
    return false;
  }

  ScratchFolder m_scratch;
  std::unique_ptr<sim::Simulator> m_simulator = std::make_unique<sim::Simulator>();
  std::filesystem::path m_plan;
  HWND m_window = nullptr;
  win::ResultInbox<RunEvent> m_inbox{win::AppMessage(40)};
  RunWorker m_worker;
  std::vector<RunEvent> m_events;
};

TEST_F(RunWorkerTest, WriteSelectedWritesVerifiesAndJournalsTheSelectedLocation) {
  Bus({BlankSwitch()});
  Sim().KeepLog(true);
  EXPECT_EQ((std::vector<Seen>{Seen::kFound, Seen::kWritten, Seen::kVerified, Seen::kFinished}),
            Run(Job(RunKind::kWrite, 3, "Raum 2")));
  EXPECT_EQ(ToDeviceOrder(RowBlock(2)), Sim().Memory(0x40));
  EXPECT_EQ(1, Writes());
  EXPECT_TRUE(LogHasWriteOf(ToDeviceOrder(RowBlock(2)))) << Sim().LogText();
  EXPECT_EQ(std::vector<std::string>{"Raum 2 verified"}, Journal());
  EXPECT_EQ(0, Sim().OpenHandles());
  EXPECT_EQ("Raum 2", Last(Seen::kVerified).station.location);
}

// A single write with no switch, or with two, touches no switch and
// journals nothing; the first says so, the second names both.
TEST_F(RunWorkerTest, WriteSelectedNeedsExactlyOneSwitch) {
  const struct Case {
    const char* name;
    std::vector<sim::SwitchSetup> bus;
    std::vector<Seen> seen;
  } cases[] = {
      {"none", {}, {Seen::kNoSwitch, Seen::kFinished}},
      {"two", {BlankSwitch(0x40), BlankSwitch(0x44)}, {Seen::kTwo, Seen::kFinished}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_scratch.Empty();
    m_events.clear();
    Bus(c.bus);
    EXPECT_EQ(c.seen, Run(Job(RunKind::kWrite, 2, "Raum 1")));
    EXPECT_EQ(0, Writes());
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(0, Sim().OpenHandles());
  }
  EXPECT_EQ((std::vector<std::uint8_t>{0x40, 0x44}), Last(Seen::kTwo).station.addresses);
}

// Three switches plugged in one after another, each pulled after its
// write: three locations in the plan's order, then the plan is done.
TEST_F(RunWorkerTest, TheAutomaticWritesSwitchAfterSwitchUntilThePlanIsDone) {
  Bus({}, {PlugAfter(Operation::kProbe, 3, 0, BlankSwitch()),
           PullAfter(Operation::kBlockWrite, 1, 2), PlugAfter(Operation::kBlockWrite, 1, 5, BlankSwitch()),
           PullAfter(Operation::kBlockWrite, 2, 2), PlugAfter(Operation::kBlockWrite, 2, 5, BlankSwitch()),
           PullAfter(Operation::kBlockWrite, 3, 2)});
  const std::vector<Seen> round{Seen::kWaiting, Seen::kFound, Seen::kWritten, Seen::kVerified, Seen::kRemoved};
  std::vector<Seen> expected;
  for (int n = 0; n < 3; ++n) expected.insert(expected.end(), round.begin(), round.end());
  expected.insert(expected.end(), {Seen::kStopped, Seen::kFinished});
  EXPECT_EQ(expected, Run(Job(RunKind::kAutomatic, 3)));
  EXPECT_EQ((std::vector<std::string>{"Raum 1 verified", "Raum 2 verified", "Raum 3 verified"}), Journal());
  EXPECT_EQ(provision::StopReason::kPlanDone, Last(Seen::kStopped).station.stop);
  EXPECT_EQ(3, Writes());
  EXPECT_EQ(0, Sim().OpenHandles());
}

// The operator's stop, pressed at each point of a round: a wait ends at
// once; a write goes on until its switch is verified and journalled.
TEST_F(RunWorkerTest, AStopEndsAWaitAtOnceAndAWriteOnlyAfterItsJournalLine) {
  const struct Case {
    const char* name;
    std::vector<sim::SwitchSetup> bus;
    std::optional<Seen> stopAt;   // the event after which the window stops it
    bool stopInWrite;             // or: while the block is being written
    std::vector<Seen> seen;
    std::vector<std::string> journal;
  } cases[] = {
      {"waiting for a switch", {}, Seen::kWaiting, false,
       {Seen::kWaiting, Seen::kStopped, Seen::kFinished}, {}},
      {"a switch left in", {BlankSwitch()}, Seen::kVerified, false,
       {Seen::kWaiting, Seen::kFound, Seen::kWritten, Seen::kVerified, Seen::kStopped, Seen::kFinished},
       {"Raum 1 verified"}},
      {"two switches at once", {BlankSwitch(0x40), BlankSwitch(0x44)}, Seen::kTwo, false,
       {Seen::kWaiting, Seen::kFound, Seen::kTwo, Seen::kStopped, Seen::kFinished}, {}},
      {"during a write", {BlankSwitch()}, std::nullopt, true,
       {Seen::kWaiting, Seen::kFound, Seen::kWritten, Seen::kVerified, Seen::kStopped, Seen::kFinished},
       {"Raum 1 verified"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_scratch.Empty();
    m_events.clear();
    Bus(c.bus);
    if (c.stopInWrite) {
      Sim().OnRequest([this](Operation operation, int) {
        if (operation == Operation::kBlockWrite) m_worker.Stop();
      });
    }
    EXPECT_EQ(c.seen, Run(Job(RunKind::kAutomatic, 3), [&](const RunEvent& event) {
                if (c.stopAt && SeenOf(event) == *c.stopAt) m_worker.Stop();
              }));
    EXPECT_EQ(c.journal, Journal());
    EXPECT_EQ(static_cast<int>(c.journal.size()), Writes());
    EXPECT_EQ(provision::StopReason::kRequested, Last(Seen::kStopped).station.stop);
    EXPECT_EQ(0, Sim().OpenHandles());
  }
}

TEST_F(RunWorkerTest, AFailedVerificationIsJournalledAndTheAutomaticGoesOn) {
  Bus({BlankSwitch()}, {PullAfter(Operation::kBlockWrite, 1, 2)});
  int reads = 0;  // the first reads the switch as found, the second reads back what was written
  Sim().OnRequest([&](Operation operation, int) {
    if (operation == Operation::kBlockRead && ++reads == 2) Sim().SetMemory(0x40, {});
  });
  EXPECT_EQ((std::vector<Seen>{Seen::kWaiting, Seen::kFound, Seen::kWritten, Seen::kFailed, Seen::kRemoved,
                               Seen::kWaiting, Seen::kStopped, Seen::kFinished}),
            Run(Job(RunKind::kAutomatic, 2), [&](const RunEvent& event) {
              if (SeenOf(event) == Seen::kRemoved) m_worker.Stop();
            }));
  EXPECT_EQ(std::vector<std::string>{"Raum 1 failed:verify"}, Journal());
  EXPECT_EQ(provision::Step::kVerify, Last(Seen::kFailed).station.attempt->step);
  // The next round takes the failed location again: it is not done.
  EXPECT_EQ("Raum 1", Last(Seen::kWaiting).station.location);
}

// A switch that already holds a done location's block, plugged in again,
// is recognised and left alone: journalled as that location, not written.
TEST_F(RunWorkerTest, TheAutomaticLeavesASwitchConfiguredAsADoneLocationAlone) {
  Bus({BlankSwitch()}, {PullAfter(Operation::kBlockWrite, 1, 2)});
  // The first run does Raum 1 and waits for its switch to go.
  Run(Job(RunKind::kAutomatic, 2), [&](const RunEvent& event) {
    if (SeenOf(event) == Seen::kRemoved) m_worker.Stop();
  });
  ASSERT_EQ(std::vector<std::string>{"Raum 1 verified"}, Journal());
  m_events.clear();
  sim::SwitchSetup again = BlankSwitch();
  again.memory = ToDeviceOrder(RowBlock(1));
  Bus({again});
  RunJob job;
  job.kind = RunKind::kAutomatic;
  job.kit = Sim().Kit();
  job.planPath = Utf8Of(m_plan);
  job.plan = ReadTestPlan(m_plan);
  job.pollInterval = std::chrono::milliseconds(1);
  EXPECT_EQ((std::vector<Seen>{Seen::kWaiting, Seen::kFound, Seen::kUnchanged, Seen::kStopped, Seen::kFinished}),
            Run(std::move(job), [&](const RunEvent& event) {
              if (SeenOf(event) == Seen::kUnchanged || SeenOf(event) == Seen::kVerified) m_worker.Stop();
            }));
  ASSERT_EQ(Seen::kUnchanged, SeenOf(m_events[2]));
  EXPECT_EQ("Raum 1", m_events[2].station.attempt->configuredAs);
  EXPECT_EQ("Raum 2", m_events[2].station.location);
  EXPECT_EQ(0, Writes());
  EXPECT_EQ((std::vector<std::string>{"Raum 1 verified", "Raum 1 unchanged"}), Journal());
}

// A console station holds the journal's lock: the window's job that
// writes touches nothing and says who holds it; an audit, which journals
// nothing, still reads.
TEST_F(RunWorkerTest, AJournalHeldByAConsoleStationRefusesEveryJobThatWrites) {
  Bus({BlankSwitch()});
  m_plan = WritePlan(m_scratch, 2);
  provision::Journal console(PathFromUtf8(provision::JournalNameFor(Utf8Of(m_plan), "")).native());
  long holder = 0;
  ASSERT_FALSE(console.OpenForRun(holder));
  for (RunKind kind : {RunKind::kWrite, RunKind::kAutomatic}) {
    m_events.clear();
    EXPECT_EQ((std::vector<Seen>{Seen::kRefused, Seen::kFinished}), Run(Job(kind, 2, "Raum 1")));
    ASSERT_TRUE(Last(Seen::kRefused).refusal);
    const unsigned text = Last(Seen::kRefused).refusal->text;
    EXPECT_TRUE(text == kStrJournalInUseBy || text == kStrJournalInUse) << text;
  }
  EXPECT_EQ(0, Sim().Counts().opens);
  EXPECT_EQ((std::vector<Seen>{Seen::kFound, Seen::kAudited, Seen::kFinished}),
            Run(Job(RunKind::kAudit, 2, "Raum 1")));
}

TEST_F(RunWorkerTest, AnAuditComparesAndWritesNothing) {
  const struct Case {
    const char* name;
    bool holdsTheRow;
    bool equal;
  } cases[] = {{"the row's block", true, true}, {"another block", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_events.clear();
    Bus({BlankSwitch()});
    RunJob job = Job(RunKind::kAudit, 2, "Raum 2");
    if (c.holdsTheRow) Sim().SetMemory(0x40, ToDeviceOrder(RowBlock(2)));
    EXPECT_EQ((std::vector<Seen>{Seen::kFound, Seen::kAudited, Seen::kFinished}), Run(std::move(job)));
    EXPECT_EQ(c.equal, Last(Seen::kAudited).station.equal);
    EXPECT_EQ(0, Writes());
    EXPECT_TRUE(Journal().empty());
  }
}

TEST_F(RunWorkerTest, NoDongleTouchesNoSwitch) {
  sim::Setup setup;
  setup.dongleAttached = false;
  Bus(setup);
  EXPECT_EQ((std::vector<Seen>{Seen::kNoDongle, Seen::kFinished}), Run(Job(RunKind::kAutomatic, 2)));
  EXPECT_TRUE(Journal().empty());
}

}  // namespace
}  // namespace tkr::test
