#include "ui/hardware_check/check_run.h"

#include <utility>

#include "device/diagnosis_link.h"

namespace tkr {
namespace {

std::unique_ptr<CheckOutcome> RunCheck(CheckJob& job) {
  auto outcome = std::make_unique<CheckOutcome>();
  std::shared_ptr<KitRecorder> recorder;
  KitFunctions kit = job.kit;
  if (job.recording) {
    // The window talks to the dongle through iowkit.dll.
    recorder = job.recording->Record(job.kit, "iowkit");
    kit = recorder->Kit();
  }
  Diagnose(outcome->diagnosis, job.platform, [&]() -> std::variant<std::unique_ptr<DiagnosisLink>, Problem> {
    return std::make_unique<WindowLink>(kit, job.texts, job.language);
  });
  if (job.recording) {
    recorder.reset();
    outcome->recorded = true;
    outcome->recordingCut = job.recording->Failed();
    job.recording.reset();
  }
  return outcome;
}

}  // namespace

void CheckRun::Start(CheckJob job, win::ResultSender<CheckOutcome> sender) {
  Wait();
  m_worker = std::thread([job = std::move(job), sender]() mutable { sender.Post(RunCheck(job)); });
}

void CheckRun::Wait() {
  if (m_worker.joinable()) m_worker.join();
}

}  // namespace tkr
