// A kit table that forwards every call to another kit and records it: its
// arguments, result, bytes both ways and duration, as lines of a recording
// (device/recording.h). The header goes out once the dongle's product ID is
// known (or at the end, when no dongle answered); calls before it wait for it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "device/kit.h"
#include "device/kit_forwarding.h"
#include "device/recording.h"

namespace tkr {

// Where the lines of one run go; several recorders in a row (one per
// connection) share it, so the header comes once and the calls count on.
struct RecordingSink {
  // Takes whole lines, each handed on at once (a crash keeps what came
  // before); false when they did not all arrive. Null: nothing written,
  // timing only.
  std::function<bool(std::string_view text)> write;
  bool headerWritten = false;
  std::size_t nextIndex = 1;
  // Called once, at the first line that does not reach `out` (a full disk):
  // the run goes on, but the recording is cut there.
  std::function<void()> onFailure;
  bool failed = false;
};

struct RecorderOptions {
  RecordingHeader header;  // version, kit, platform; the dongle's fields are filled in
  // The serial number of an open handle, where the kit can tell it.
  std::function<std::string(DongleHandle)> serialOf;
  // Why the latest call failed, where the kit can tell it.
  std::function<DongleFaultKind()> faultOf;
};

class KitRecorder {
 public:
  KitRecorder(const KitFunctions& inner, RecordingSink& sink, RecorderOptions options);
  ~KitRecorder();  // the header, if it is still due, and the calls waiting for it
  KitRecorder(const KitRecorder&) = delete;
  KitRecorder& operator=(const KitRecorder&) = delete;

  // The recording kit, bound to this recorder.
  KitFunctions Kit() { return KitOf(*this); }

  // The recording table's calls.
  DongleHandle Open();
  void Close(DongleHandle handle);
  std::uint32_t ProductId(DongleHandle handle);
  std::uint32_t Write(DongleHandle handle, std::uint32_t pipe, char* buffer, std::uint32_t length);
  std::uint32_t Read(DongleHandle handle, std::uint32_t pipe, char* buffer, std::uint32_t length);

 private:
  RecordedCall Begin(KitCall function, DongleHandle handle);
  void Finish(RecordedCall& call, std::int64_t micros, bool failed);
  void WriteHeader();
  void Put(const std::string& text);
  std::uint32_t NumberOf(DongleHandle handle);

  KitFunctions inner_;
  RecordingSink& sink_;
  RecorderOptions options_;
  std::vector<std::string> waiting_;  // lines before the header
  std::map<DongleHandle, std::uint32_t> handles_;
  std::uint32_t lastHandle_ = 0;
};

}  // namespace tkr
