// A kit that answers from a recording (device/recording.h). Each call must be
// the recorded one: the same function and handle, and for a write the same
// pipe, length and bytes, for a read the same pipe and length; it then gets
// the recorded result and bytes. The first call that differs stops the
// replay: it and every call after it fail (open gives null, transfers move
// nothing), and Mismatch() names it. Timing is not replayed.
//
// A replay for another program than the one that recorded may pass over
// recorded probes that its run does not make (the console tool looks along
// the whole bus for a second switch; the window stops at the first): a probe
// addresses a device without touching a register, and asking the product ID
// changes nothing either. A select, a read or a write is never passed over.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "device/kit.h"
#include "device/kit_forwarding.h"
#include "device/recording.h"

namespace tkr {

struct ReplayMismatch {
  std::size_t index = 0;  // the call, from 1
  std::string recorded;   // the recorded call, for a person; empty when the recording ended
  std::string actual;     // this run's call; empty when the run ended first
};

enum class ReplayPassing { kNothing, kOverProbes };

class KitReplay {
 public:
  explicit KitReplay(Recording recording, ReplayPassing passing = ReplayPassing::kNothing);
  ~KitReplay();
  KitReplay(const KitReplay&) = delete;
  KitReplay& operator=(const KitReplay&) = delete;

  // The replaying kit, bound to this replay.
  KitFunctions Kit() { return KitOf(*this); }
  const Recording& Source() const { return recording_; }

  // The first call that differed, if one did.
  const std::optional<ReplayMismatch>& Mismatch() const { return mismatch_; }
  // After the run: the first call that differed, or else the first recorded
  // call the run never made.
  std::optional<ReplayMismatch> Verdict() const;
  // The fault recorded with the latest call answered, if any.
  DongleFaultKind LastFault() const { return lastFault_; }

  DongleHandle Open();
  void Close(DongleHandle handle);
  std::uint32_t ProductId(DongleHandle handle);
  std::uint32_t Write(DongleHandle handle, std::uint32_t pipe, char* buffer, std::uint32_t length);
  std::uint32_t Read(DongleHandle handle, std::uint32_t pipe, char* buffer, std::uint32_t length);

 private:
  // The recorded call if `actual` matches it; else null, with the mismatch noted.
  const RecordedCall* Next(const RecordedCall& actual);
  // How many recorded calls from `at` on this replay may pass over as one
  // (a probe with its reply, a product ID); 0 for none.
  std::size_t Passable(std::size_t at) const;

  Recording recording_;
  ReplayPassing passing_;
  std::size_t next_ = 0;
  std::optional<ReplayMismatch> mismatch_;
  DongleFaultKind lastFault_ = DongleFaultKind::kNone;
};

// Handles the replay gives out stand for the recorded handle numbers.
DongleHandle ReplayHandle(std::uint32_t number);
std::uint32_t ReplayHandleNumber(DongleHandle handle);

}  // namespace tkr
