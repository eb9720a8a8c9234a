/*
 * Runs one commissioning job on a thread of its own and reports its steps to the window as posted
 * events. RunWorker keeps the thread and the stop request; the thread builds a Job, which opens
 * what it needs, works, and releases everything before it posts kFinished. The window must then
 * call Finished, because Running stays true until the thread is joined and Start refuses until
 * then. The stop request is shared by reference, which holds because RunWorker joins the thread
 * before its members go.
 */
#include "ui/commissioning/run_worker.h"

#include "device/i2c_transport.h"
#include "device/switch_link.h"
#include "provision/journal_opening.h"
#include "provision/plan_files.h"
#include "provision/plan_rounds.h"
#include "tkr_version.h"

namespace tkr {
namespace {

using provision::StationEvent;
using provision::StationEventKind;

// One job on the worker's thread: everything it touches is its own.
class Job {
 public:
  Job(RunJob job, win::ResultSender<RunEvent> events, provision::StopRequest& stop)
      : m_job(std::move(job)), m_events(std::move(events)), m_stop(stop),
        m_journalName(provision::JournalNameFor(m_job.planPath, "")) {}

  // A step that fails posts its own event and returns false, so every path comes down to the same
  // release and a single kFinished.
  void Run() {
    if (m_job.kind == RunKind::kAudit) {
      // An audit only reads, and journals nothing: as the console's, it takes no lock.
      if (OpenDongle()) AuditOnce();
    } else if (OpenJournal() && OpenDongle()) {
      Write();
    }
    // Reached after a refused journal as well, when m_dongle is still null.
    CloseDongle(m_job.kit, m_dongle);
    m_journal.reset();  // lets go of the lock before the window hears the end
    // Must stay the last post: on this event the window joins the thread, which by then has
    // nothing left to do but unwind.
    Post(Event(RunEvent::Kind::kFinished));
  }

 private:
  void Write() {
    provision::AttemptRecorder recorder(*m_journal, "", TKR_VERSION_STRING);
    if (m_job.kind == RunKind::kAutomatic) {
      Automatic(recorder);
    } else {
      WriteOnce(recorder);
    }
    // Asked once, after the work, so the loss is told after the station events and is the last
    // line the operator sees.
    if (recorder.Lost()) {
      RunEvent event = Event(RunEvent::Kind::kLineLost);
      event.lost = recorder.Lost();
      Post(std::move(event));
    }
  }

  RunEvent Event(RunEvent::Kind kind) const {
    RunEvent event;
    event.kind = kind;
    event.journal = m_journalName;
    return event;
  }
  void Post(RunEvent event) const { m_events.Post(std::make_unique<RunEvent>(std::move(event))); }
  void Post(const StationEvent& station) const {
    RunEvent event = Event(RunEvent::Kind::kStation);
    event.station = station;
    Post(std::move(event));
  }

  // Checked and locked before the dongle is opened, as the console does.
  bool OpenJournal() {
    provision::OpenedJournal opened =
        provision::OpenJournalForRun(m_journalName, m_job.planPath, &m_job.plan, m_job.language);
    if (opened.journal) {
      m_journal = std::move(opened.journal);
      return true;
    }
    // Refusal and error are both passed on; the window's text goes by the refusal if there is one,
    // otherwise by the error.
    RunEvent event = Event(RunEvent::Kind::kJournalRefused);
    event.refusal = std::move(opened.refusal);
    event.error = opened.error;
    Post(std::move(event));
    return false;
  }

  bool OpenDongle() {
    // Any step that did not succeed is told as kNoDongle, without looking at which problem it had.
    if (OpenLinkDongle(m_job.kit, m_dongle)) return true;
    Post(Event(RunEvent::Kind::kNoDongle));
    return false;
  }

  void Automatic(provision::AttemptRecorder& recorder) {
    provision::StationHooks hooks;
    hooks.report = [this](const StationEvent& event) { Post(event); };
    provision::StationSettings settings;
    settings.pollInterval = m_job.pollInterval;
    provision::Station station(m_job.kit, m_dongle, m_stop, hooks, settings);
    const provision::RoundWork work =
        provision::JournalledRound(m_job.kit, m_dongle, &m_job.plan, *m_journal, recorder, m_stop, Written());
    // The journal's text is read anew at each call, so lines written earlier in this same run
    // count when the next target is chosen.
    station.Run([this] { return provision::NextOpenTarget(m_job.plan, m_journal->Text(), std::nullopt); }, work);
  }

  // The hook captures this Job, so it must not be kept beyond it. The event it posts changes
  // nothing in the operator's line, which waits for the result.
  provision::WrittenHook Written() const {
    return [this](const provision::Target& target, std::uint8_t address) {
      StationEvent written;
      written.kind = StationEventKind::kWritten;
      written.location = target.location;
      written.address = address;
      Post(written);
    };
  }

  // The switch for one write or audit; nullopt (said) when there is none to work on.
  std::optional<std::uint8_t> SingleSwitch(const provision::Target& target) {
    const provision::RunSwitch found = provision::FindRunSwitch(m_job.kit, m_dongle, target);
    // Address 0 means no switch was found, so it is tested before the address is used.
    if (found.address == 0) {
      Post(Event(RunEvent::Kind::kNoSwitch));
      return std::nullopt;
    }
    // With several switches there is no telling which one the user means, so none is chosen: all
    // their addresses are reported and the job ends without a write or audit.
    if (found.Several()) {
      StationEvent several;
      several.kind = StationEventKind::kTwoSwitches;
      several.location = target.location;
      several.address = found.address;
      several.addresses = found.switches;
      Post(several);
      return std::nullopt;
    }
    StationEvent event;
    event.kind = StationEventKind::kFound;
    event.location = target.location;
    event.address = found.address;
    Post(event);
    return found.address;
  }

  // Looks in the job's own copy of the plan. The window does not start a write or audit without a
  // matching row, so callers return on nullopt without posting a message.
  std::optional<provision::Target> SelectedTarget() const {
    const provision::PlanRow* row = m_job.plan.Find(m_job.location);
    if (row == nullptr) return std::nullopt;
    return provision::RowTarget(*row, std::nullopt);
  }

  // A row the user chose is written as asked, whatever the switch holds.
  void WriteOnce(provision::AttemptRecorder& recorder) {
    const std::optional<provision::Target> target = SelectedTarget();
    if (!target) return;
    // Taken before the search, so the reported duration includes finding the switch.
    const auto start = std::chrono::steady_clock::now();
    const std::optional<std::uint8_t> address = SingleSwitch(*target);
    if (!address) return;
    // Same call as in Automatic, except that no plan is handed over.
    const provision::RoundWork work =
        provision::JournalledRound(m_job.kit, m_dongle, nullptr, *m_journal, recorder, m_stop, Written());
    // work() does the writing while the arguments are evaluated, so Result reads the clock only
    // once the write has ended.
    Post(Result(*target, *address, work(*address, *target), provision::ResultKindOf, start));
  }

  void AuditOnce() {
    const std::optional<provision::Target> target = SelectedTarget();
    if (!target) return;
    const auto start = std::chrono::steady_clock::now();
    const std::optional<std::uint8_t> address = SingleSwitch(*target);
    if (!address) return;
    const provision::Attempt attempt = provision::AuditSwitch(m_job.kit, m_dongle, *address, target->block);
    // kAudited says only that the read succeeded; contents that differ from the plan still get it
    // and are told apart by `equal`.
    Post(Result(*target, *address, attempt, [](const provision::Attempt& read) {
      return read.Done() ? StationEventKind::kAudited : StationEventKind::kFailed;
    }, start));
  }

  template <class KindOf>
  static StationEvent Result(const provision::Target& target, std::uint8_t address, const provision::Attempt& attempt,
                             KindOf kindOf, std::chrono::steady_clock::time_point start) {
    StationEvent result;
    result.kind = kindOf(attempt);
    result.location = target.location;
    result.address = address;
    result.attempt = attempt;
    result.planned = target.block;
    result.equal = attempt.after == target.block;
    // Cut to whole milliseconds: 1.2349 s becomes 1234.
    result.taken = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    return result;
  }

  // Must stay declared before m_journalName, whose initialiser reads m_job.planPath; members are
  // initialised in the order of declaration.
  RunJob m_job;
  win::ResultSender<RunEvent> m_events;
  provision::StopRequest& m_stop;
  const std::string m_journalName;
  // Null for an audit; Write and what it calls may dereference it because Run gets there only
  // after OpenJournal succeeded.
  std::unique_ptr<provision::Journal> m_journal;
  DongleHandle m_dongle = nullptr;
};

}  // namespace

// Destroying a std::thread that is still joinable terminates the program, so the join has to
// happen here.
RunWorker::~RunWorker() {
  Stop();
  Finished();
}

bool RunWorker::Start(RunJob job, win::ResultSender<RunEvent> events) {
  if (Running()) return false;
  // Cleared before the thread exists: later, it could wipe out a stop already meant for the new
  // job.
  m_stop.Clear();
  // `mutable` lets the captured job and sender be moved on into Job; otherwise they would be
  // const.
  m_thread = std::thread([this, job = std::move(job), events = std::move(events)]() mutable {
    Job(std::move(job), std::move(events), m_stop).Run();
  });
  return true;
}

// Only leaves the request and returns at once; Finished does the waiting.
void RunWorker::Stop() { m_stop.Request(); }

// Blocks until the thread ends. Without a thread to join it does nothing, so closing, WM_DESTROY
// and the destructor may each call it.
void RunWorker::Finished() {
  if (m_thread.joinable()) m_thread.join();
}

}  // namespace tkr
