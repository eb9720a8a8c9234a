#include "device/kit_recorder.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace tkr {
namespace {

using Clock = std::chrono::steady_clock;

std::int64_t MicrosSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
}

}  // namespace

KitRecorder::KitRecorder(const KitFunctions& inner, RecordingSink& sink, RecorderOptions options)
    : inner_(inner), sink_(sink), options_(std::move(options)) {}

KitRecorder::~KitRecorder() {
  // A kit chosen but never called (to list the dongles, say) leaves the
  // header to the recorder that calls it.
  if (!handles_.empty() || !waiting_.empty()) WriteHeader();
}

std::uint32_t KitRecorder::NumberOf(DongleHandle handle) {
  if (handle == nullptr) return 0;
  const auto found = handles_.find(handle);
  if (found != handles_.end()) return found->second;
  // A handle the kit never gave (a caller's mistake) still gets a number.
  handles_.emplace(handle, ++lastHandle_);
  return lastHandle_;
}

RecordedCall KitRecorder::Begin(KitCall function, DongleHandle handle) {
  RecordedCall call;
  call.index = sink_.nextIndex++;
  call.function = function;
  call.handle = NumberOf(handle);
  return call;
}

void KitRecorder::Finish(RecordedCall& call, std::int64_t micros, bool failed) {
  call.micros = micros;
  if (failed && options_.faultOf) call.fault = options_.faultOf();
  if (!sink_.write) return;
  std::string line = CallLine(call);
  if (sink_.headerWritten) {
    Put(line + '\n');
  } else {
    waiting_.push_back(std::move(line));
  }
}

void KitRecorder::WriteHeader() {
  if (!sink_.write) return;
  std::string text;
  if (!sink_.headerWritten) {
    text = HeaderLine(options_.header) + '\n';
    sink_.headerWritten = true;
  }
  for (const std::string& line : waiting_) text += line + '\n';
  waiting_.clear();
  if (!text.empty()) Put(text);
}

// Once a write failed nothing more goes out: the recording ends there, without
// a gap in the middle.
void KitRecorder::Put(const std::string& text) {
  if (sink_.failed || sink_.write(text)) return;
  sink_.failed = true;
  if (sink_.onFailure) sink_.onFailure();
}

DongleHandle KitRecorder::Open() {
  RecordedCall call = Begin(KitCall::kOpen, nullptr);
  const Clock::time_point start = Clock::now();
  const DongleHandle handle = inner_.open();
  const std::int64_t micros = MicrosSince(start);
  // A handle value may come again after a close; it is a new handle then.
  if (handle != nullptr) handles_[handle] = ++lastHandle_;
  call.result = NumberOf(handle);
  Finish(call, micros, handle == nullptr);
  return handle;
}

void KitRecorder::Close(DongleHandle handle) {
  RecordedCall call = Begin(KitCall::kClose, handle);
  const Clock::time_point start = Clock::now();
  inner_.close(handle);
  Finish(call, MicrosSince(start), false);
}

std::uint32_t KitRecorder::ProductId(DongleHandle handle) {
  RecordedCall call = Begin(KitCall::kProductId, handle);
  const Clock::time_point start = Clock::now();
  call.result = inner_.productId(handle);
  Finish(call, MicrosSince(start), call.result == 0);
  if (!options_.header.productId && call.result != 0) {
    options_.header.productId = call.result;
    if (options_.serialOf) options_.header.serial = options_.serialOf(handle);
    WriteHeader();
  }
  return call.result;
}

std::uint32_t KitRecorder::Write(DongleHandle handle, std::uint32_t pipe, char* buffer, std::uint32_t length) {
  RecordedCall call = Begin(KitCall::kWrite, handle);
  call.pipe = pipe;
  call.length = length;
  if (buffer != nullptr) call.sent.assign(buffer, buffer + length);
  const Clock::time_point start = Clock::now();
  call.result = inner_.write(handle, pipe, buffer, length);
  const std::int64_t micros = MicrosSince(start);
  Finish(call, micros, call.result != length);
  return call.result;
}

std::uint32_t KitRecorder::Read(DongleHandle handle, std::uint32_t pipe, char* buffer, std::uint32_t length) {
  RecordedCall call = Begin(KitCall::kRead, handle);
  call.pipe = pipe;
  call.length = length;
  const Clock::time_point start = Clock::now();
  call.result = inner_.read(handle, pipe, buffer, length);
  const std::int64_t micros = MicrosSince(start);
  if (buffer != nullptr) call.received.assign(buffer, buffer + std::min(call.result, length));
  Finish(call, micros, call.result != length);
  return call.result;
}

}  // namespace tkr
