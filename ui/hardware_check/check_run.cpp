/*
 * Runs one job at a time on a worker thread and posts the outcome back to the window.
 */
#include "ui/hardware_check/check_run.h"

#include <utility>

#include "device/diagnosis_link.h"

namespace tkr {
namespace {

std::unique_ptr<CheckOutcome> RunCheck(CheckJob& job) {
  auto outcome = std::make_unique<CheckOutcome>();
  const KitFunctions kit = job.recording ? job.recording->Kit() : job.kit;
  Diagnose(outcome->diagnosis, job.platform, [&]() -> std::variant<std::unique_ptr<DiagnosisLink>, Problem> {
    return std::make_unique<WindowLink>(kit, job.texts, job.language);
  });
  // Moved only after Diagnose returns, since the kit functions in use may come from the recording.
  outcome->recording = std::move(job.recording);
  return outcome;
}

}  // namespace

void CheckRun::Start(CheckJob job, win::ResultSender<CheckOutcome> sender) {
  // Assigning to a thread that is still joinable ends the program, so an earlier run is joined
  // first.
  Wait();
  m_worker = std::thread([job = std::move(job), sender]() mutable { sender.Post(RunCheck(job)); });
}

void CheckRun::Wait() {
  if (m_worker.joinable()) m_worker.join();
}

}  // namespace tkr
