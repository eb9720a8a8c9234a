// Watches every report that passes through a kit table: prints it in hex for
// --trace, and remembers how the latest transaction went, so that a failed
// operation can name the step that failed. It wraps the kit it is given, as
// a recorder or a replay does, so each link has an observer of its own.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string_view>
#include <vector>

#include "device/kit.h"

namespace tkr {

// The steps of the device link a message can name.
enum class Step { kNone, kMode, kSelect, kWrite, kRead, kProbe };

// The latest write, and the read of its reply if one followed.
struct StepRecord {
  Step step = Step::kNone;
  std::uint32_t writeLength = 0;  // bytes the request had
  std::uint32_t written = 0;      // bytes the kit took
  bool replyRead = false;         // a read followed the write
  std::uint32_t readLength = 0;
  std::uint32_t read = 0;
  std::uint8_t status = 0;        // reply byte 1, when the reply came in full
};

class KitObserver {
 public:
  static constexpr std::size_t kKeptTransactions = 1024;  // more than doctor's scan and reads take

  // Each report goes to `trace` in hex, one line each; null: no trace.
  using TraceLine = std::function<void(std::string_view line)>;
  explicit KitObserver(const KitFunctions& inner, TraceLine trace = nullptr);
  // The lines go to `trace`, or nowhere when it is null (kit_observer_trace.cpp:
  // a program that traces nowhere links no streams).
  KitObserver(const KitFunctions& inner, std::ostream* trace);
  KitObserver(const KitObserver&) = delete;
  KitObserver& operator=(const KitObserver&) = delete;

  // The kit that forwards to the inner kit and observes; as long-lived as
  // the observer.
  const KitFunctions& Kit() const { return kit_; }
  const StepRecord& Last() const { return last_; }
  // How long each of the latest kKeptTransactions took, from the write of its
  // request to the end of the read of its reply, in microseconds, in order.
  // Bounded: a station probes five times a second for days.
  const std::vector<std::int64_t>& TransactionMicros() const { return transactions_; }

  // The kit's five calls.
  DongleHandle Open() { return inner_.open(); }
  void Close(DongleHandle handle) { inner_.close(handle); }
  std::uint32_t Write(DongleHandle handle, std::uint32_t pipe, char* buffer, std::uint32_t length);
  std::uint32_t Read(DongleHandle handle, std::uint32_t pipe, char* buffer, std::uint32_t length);
  std::uint32_t ProductId(DongleHandle handle) { return inner_.productId(handle); }
  const KitFunctions& Inner() const { return inner_; }

 private:
  void Trace(const char* direction, const char* buffer, std::uint32_t length, std::uint32_t moved) const;

  KitFunctions inner_;
  TraceLine trace_;
  StepRecord last_;
  std::chrono::steady_clock::time_point requestStart_;
  std::vector<std::int64_t> transactions_;
  KitFunctions kit_;
};

// Which step a request report is, from its report ID and count byte.
Step StepOfRequest(const std::uint8_t* report, std::uint32_t length);

}  // namespace tkr
