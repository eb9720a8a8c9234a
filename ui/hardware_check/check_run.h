// One run of the hardware check on a worker thread, so the window stays
// responsive while the whole bus is scanned: the worker owns its link to
// the dongle (and the recording, when one was asked for) for the whole run,
// and hands the result to the window through its inbox.
#pragma once

#include <memory>
#include <thread>

#include "device/diagnosis.h"
#include "device/kit.h"
#include "i18n/text_table.h"
#include "platform/result_inbox.h"
#include "ui/hardware_check/window_link.h"
#include "ui/window_recording.h"

namespace tkr {

struct CheckOutcome {
  Diagnosis diagnosis;
  // The recording of the run, handed back to the window, which says where
  // it is; null when none was asked for.
  std::unique_ptr<WindowRecording> recording;
};

struct CheckJob {
  KitFunctions kit;
  PlatformCheck platform;  // null: the kit is none of the platform's
  LinkTexts texts;
  UiLanguage language = UiLanguage::English;
  std::unique_ptr<WindowRecording> recording;  // every kit call of the run goes there; null: none
};

class CheckRun {
 public:
  CheckRun() = default;
  ~CheckRun() { Wait(); }
  CheckRun(const CheckRun&) = delete;
  CheckRun& operator=(const CheckRun&) = delete;

  // Starts `job`; its outcome goes to `sender`. Each line of a recording is
  // in the file as soon as it is written.
  void Start(CheckJob job, win::ResultSender<CheckOutcome> sender);
  // Until the worker has ended (a scan takes a fraction of a second).
  void Wait();

 private:
  std::thread m_worker;
};

}  // namespace tkr
