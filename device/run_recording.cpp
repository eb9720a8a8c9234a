/*
 * Sets up a recorder for one kit at a time: Record builds the header and options anew for each
 * call, while every recorder is given the same sink, which holds the write function taken at
 * construction.
 */
#include "device/run_recording.h"

#include <utility>

#include "device/kit_description.h"
#include "tkr_version.h"

namespace tkr {

std::string_view RecordingPlatform() {
#ifdef _WIN32
  return "windows";
#else
  return "linux";
#endif
}

RunRecording::RunRecording(std::function<bool(std::string_view text)> write) { sink_.write = std::move(write); }

// The prefix test accepts a match at position 0 only, so a kit name with kReplayPrefix further in
// keeps its own name.
std::shared_ptr<KitRecorder> RunRecording::Record(const KitFunctions& inner, std::string_view kitName,
                                                  KitFacts facts) {
  RecorderOptions options;
  options.header.version = TKR_VERSION_STRING;
  // A replay's file name says nothing about the kit the calls went through.
  options.header.kit = kitName.rfind(kReplayPrefix, 0) == 0 ? std::string("replay") : std::string(kitName);
  options.header.platform = std::string(RecordingPlatform());
  options.serialOf = std::move(facts.serialOf);
  options.faultOf = std::move(facts.faultOf);
  return std::make_shared<KitRecorder>(inner, sink_, std::move(options));
}

}  // namespace tkr
