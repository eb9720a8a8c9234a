#include "device/kit_replay.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace tkr {
namespace {

bool Matches(const RecordedCall& recorded, const RecordedCall& actual) {
  if (recorded.function != actual.function || recorded.handle != actual.handle) return false;
  switch (actual.function) {
    case KitCall::kWrite:
      return recorded.pipe == actual.pipe && recorded.length == actual.length && recorded.sent == actual.sent;
    case KitCall::kRead:
      return recorded.pipe == actual.pipe && recorded.length == actual.length;
    default:
      return true;
  }
}

// The probe as ProbeSwitchAddress sends it: a read request (report 0x03) of
// two bytes to an even address, which asks only for the bus's acknowledge.
bool IsProbe(const RecordedCall& call) {
  constexpr std::uint8_t kReadRequestReport = 0x03;
  constexpr std::uint8_t kProbeByteCount = 2;
  return call.function == KitCall::kWrite && call.pipe == kSpecialModePipe && call.sent.size() >= 3 &&
         call.sent[0] == kReadRequestReport && call.sent[1] == kProbeByteCount && (call.sent[2] & 1) == 0;
}

RecordedCall CallOf(KitCall function, DongleHandle handle) {
  RecordedCall call;
  call.function = function;
  call.handle = ReplayHandleNumber(handle);
  return call;
}

}  // namespace

DongleHandle ReplayHandle(std::uint32_t number) {
  return number == 0 ? nullptr : reinterpret_cast<DongleHandle>(static_cast<std::uintptr_t>(number));
}

std::uint32_t ReplayHandleNumber(DongleHandle handle) {
  return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(handle));
}

KitReplay::KitReplay(Recording recording, ReplayPassing passing)
    : recording_(std::move(recording)), passing_(passing) {}

KitReplay::~KitReplay() = default;

std::size_t KitReplay::Passable(std::size_t at) const {
  if (passing_ == ReplayPassing::kNothing || at >= recording_.calls.size()) return 0;
  const RecordedCall& call = recording_.calls[at];
  if (call.function == KitCall::kProductId) return 1;
  if (!IsProbe(call)) return 0;
  const bool reply = at + 1 < recording_.calls.size() && recording_.calls[at + 1].function == KitCall::kRead &&
                     recording_.calls[at + 1].handle == call.handle && recording_.calls[at + 1].pipe == call.pipe;
  return reply ? 2 : 1;
}

std::optional<ReplayMismatch> KitReplay::Verdict() const {
  if (mismatch_) return mismatch_;
  std::size_t at = next_;
  while (const std::size_t passed = Passable(at)) at += passed;
  if (at >= recording_.calls.size()) return std::nullopt;
  return ReplayMismatch{at + 1, DescribeCall(recording_.calls[at], true), {}};
}

const RecordedCall* KitReplay::Next(const RecordedCall& actual) {
  if (mismatch_) return nullptr;
  std::size_t at = next_;
  while (at < recording_.calls.size() && !Matches(recording_.calls[at], actual)) {
    const std::size_t passed = Passable(at);
    if (passed == 0) break;
    at += passed;
  }
  if (at >= recording_.calls.size()) {
    mismatch_ = ReplayMismatch{at + 1, {}, DescribeCall(actual, false)};
    return nullptr;
  }
  const RecordedCall& recorded = recording_.calls[at];
  if (!Matches(recorded, actual)) {
    mismatch_ = ReplayMismatch{at + 1, DescribeCall(recorded, false), DescribeCall(actual, false)};
    return nullptr;
  }
  next_ = at + 1;
  lastFault_ = recorded.fault;
  return &recorded;
}

DongleHandle KitReplay::Open() {
  const RecordedCall* recorded = Next(CallOf(KitCall::kOpen, nullptr));
  return recorded == nullptr ? nullptr : ReplayHandle(recorded->result);
}

void KitReplay::Close(DongleHandle handle) { Next(CallOf(KitCall::kClose, handle)); }

std::uint32_t KitReplay::ProductId(DongleHandle handle) {
  const RecordedCall* recorded = Next(CallOf(KitCall::kProductId, handle));
  return recorded == nullptr ? 0 : recorded->result;
}

std::uint32_t KitReplay::Write(DongleHandle handle, std::uint32_t pipe, char* buffer, std::uint32_t length) {
  RecordedCall actual = CallOf(KitCall::kWrite, handle);
  actual.pipe = pipe;
  actual.length = length;
  if (buffer != nullptr) actual.sent.assign(buffer, buffer + length);
  const RecordedCall* recorded = Next(actual);
  return recorded == nullptr ? 0 : recorded->result;
}

std::uint32_t KitReplay::Read(DongleHandle handle, std::uint32_t pipe, char* buffer, std::uint32_t length) {
  RecordedCall actual = CallOf(KitCall::kRead, handle);
  actual.pipe = pipe;
  actual.length = length;
  const RecordedCall* recorded = Next(actual);
  if (recorded == nullptr) return 0;
  if (buffer != nullptr) {
    std::memcpy(buffer, recorded->received.data(), std::min<std::size_t>(recorded->received.size(), length));
  }
  return recorded->result;
}

}  // namespace tkr
