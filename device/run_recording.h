// One run's recording: every kit call of the run, whatever kit it goes
// through and however often it connects, as lines of one recording
// (device/recording.h). The console tool and the window both record through
// it, so the two write the same header and the same lines.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "device/kit.h"
#include "device/kit_recorder.h"

namespace tkr {

// The header's platform: "windows" or "linux".
std::string_view RecordingPlatform();

// What a kit can tell a recording besides its calls; either may be null.
struct KitFacts {
  std::function<std::string(DongleHandle)> serialOf;  // an open handle's serial number
  std::function<DongleFaultKind()> faultOf;           // why the latest call failed
};

class RunRecording {
 public:
  // The lines go to `write` (a file's, as config/output_file.h opens one):
  // whole lines, each to be handed on at once; false when they did not all
  // arrive.
  explicit RunRecording(std::function<bool(std::string_view text)> write);
  RunRecording(const RunRecording&) = delete;
  RunRecording& operator=(const RunRecording&) = delete;

  // Called once, at the first line that does not reach the file (a full
  // disk): the run goes on, but the recording ends there.
  void OnFailure(std::function<void()> onFailure) { sink_.onFailure = std::move(onFailure); }
  bool Failed() const { return sink_.failed; }

  // `inner` with every call recorded; the header names `kitName` ("replay"
  // for a replay:FILE). The recorder's Kit() is the table to use; keep the
  // recorder while that table is in use, and drop it before this object.
  std::shared_ptr<KitRecorder> Record(const KitFunctions& inner, std::string_view kitName, KitFacts facts = {});

 private:
  RecordingSink sink_;
};

}  // namespace tkr
