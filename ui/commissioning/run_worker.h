// The worker thread of the commissioning window: for a job that writes it
// takes the journal's lock (as the console's station does, so only one of
// them runs on a plan), opens the dongle, does the job (one write, one
// audit, or the station), closes the dongle and lets go of the journal; each event goes to the window as an
// object it takes over. A stop ends a wait at once, and never falls between
// a switch's write and its journal line.
#pragma once

#include <memory>
#include <thread>

#include "platform/result_inbox.h"
#include "provision/stop_request.h"
#include "ui/commissioning/run_event.h"

namespace tkr {

class RunWorker {
 public:
  RunWorker() = default;
  ~RunWorker();  // stops a job still running and waits for its end
  RunWorker(const RunWorker&) = delete;
  RunWorker& operator=(const RunWorker&) = delete;

  // False while a job runs; its events go to `events`, kFinished last.
  bool Start(RunJob job, win::ResultSender<RunEvent> events);
  // From the window's thread: the job ends at its next chance.
  void Stop();
  bool Stopping() const { return m_stop.Requested(); }
  // After kFinished: the thread is done; joins it.
  void Finished();
  bool Running() const { return m_thread.joinable(); }

 private:
  provision::StopRequest m_stop;
  std::thread m_thread;
};

}  // namespace tkr
