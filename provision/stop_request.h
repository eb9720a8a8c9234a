// A request to stop the station, raised from any thread (a window's button,
// a console handler) or, through RequestFromSignal, from a signal handler;
// the station waits on it between probes, so a stop ends a wait at once
// instead of after it.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace tkr::provision {

// kJournal: the journal could not be written after a switch.
enum class StopReason { kRequested, kCount, kPlanDone, kFailure, kJournal };

class StopRequest {
 public:
  StopRequest() = default;
  StopRequest(const StopRequest&) = delete;
  StopRequest& operator=(const StopRequest&) = delete;

  // Raises the request and wakes every wait. The first reason is kept,
  // except that any other reason replaces a plain kRequested: it says why
  // the station had to end, which the operator's stop does not.
  void Request(StopReason reason = StopReason::kRequested);
  // Async-signal-safe: raises the request without waking a wait; the
  // handler's owner calls Wake() from an ordinary thread afterwards.
  void RequestFromSignal() noexcept;
  void Wake();
  // Lowers the request again, for the next command.
  void Clear();

  bool Requested() const noexcept;
  StopReason Reason() const noexcept;  // kRequested while none is raised

  // Up to `time`, or less when a stop is requested; true when it is.
  bool WaitFor(std::chrono::milliseconds time);

 private:
  bool Raise(StopReason reason) noexcept;

  // 0: none; else the reason plus one. Lock-free, so a signal handler may set it.
  std::atomic<int> state_{0};
  static_assert(std::atomic<int>::is_always_lock_free);
  std::mutex mutex_;
  std::condition_variable wake_;
};

}  // namespace tkr::provision
