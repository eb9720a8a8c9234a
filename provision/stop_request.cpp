#include "provision/stop_request.h"

namespace tkr::provision {
namespace {

constexpr int kNone = 0;

int StateOf(StopReason reason) { return static_cast<int>(reason) + 1; }

}  // namespace

bool StopRequest::Raise(StopReason reason) noexcept {
  const int wanted = StateOf(reason);
  int current = state_.load();
  while (current == kNone || (current == StateOf(StopReason::kRequested) && wanted != current)) {
    if (state_.compare_exchange_weak(current, wanted)) return true;
  }
  return false;
}

void StopRequest::Request(StopReason reason) {
  Raise(reason);
  Wake();
}

void StopRequest::RequestFromSignal() noexcept { Raise(StopReason::kRequested); }

void StopRequest::Wake() {
  // Under the lock, so a wait that has just found no request is already
  // blocked when the notification comes, and does not miss it.
  const std::lock_guard<std::mutex> lock(mutex_);
  wake_.notify_all();
}

void StopRequest::Clear() { state_ = kNone; }

bool StopRequest::Requested() const noexcept { return state_.load() != kNone; }

StopReason StopRequest::Reason() const noexcept {
  const int state = state_.load();
  return state == kNone ? StopReason::kRequested : static_cast<StopReason>(state - 1);
}

bool StopRequest::WaitFor(std::chrono::milliseconds time) {
  std::unique_lock<std::mutex> lock(mutex_);
  return wake_.wait_for(lock, time, [this] { return Requested(); });
}

}  // namespace tkr::provision
