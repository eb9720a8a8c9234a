// The station: waits for a switch to appear on the bus, hands it to the work
// of the round (provisioning or an audit), then waits until that switch is
// gone before the next, so a switch that stays plugged in is never worked on
// twice. Two switches on the bus at once refuse the round. A stop request
// (Ctrl-C, a window's button) ends a wait at once but is looked at only
// between rounds, so a switch being worked on is always finished first.
// Run may go on a worker thread: its events own their data, so a front end
// may keep them or post them to another thread, and the stop request may be
// raised from any thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "block/config_block.h"
#include "device/kit.h"
#include "provision/provisioning.h"
#include "provision/stop_request.h"

namespace tkr::provision {

// What a round works towards: a location of a plan, or a file's block.
struct Target {
  std::string location;
  ConfigBlock block{};
  std::optional<std::uint8_t> address;  // the plan's or --address; nullopt: wherever a switch answers
};

enum class StationEventKind {
  kWaiting,      // for a switch to appear
  kFound,        // a switch answered at `address`
  kTwoSwitches,  // several answered (`addresses`); the round is refused
  kWritten,      // written, not yet verified
  kVerified,
  kUnchanged,    // it already held the block
  kFailed,       // `attempt` says at which step
  kAudited,      // `equal` says whether it holds the target's block
  kRemoved,      // the switch is gone
  kStopped,      // `stop` says why
};

struct StationEvent {
  StationEventKind kind = StationEventKind::kWaiting;
  std::string location;
  std::optional<std::uint8_t> address;
  std::vector<std::uint8_t> addresses;  // kTwoSwitches
  std::optional<Attempt> attempt;       // kVerified, kUnchanged, kFailed, kAudited
  std::optional<ConfigBlock> planned;   // the target's block, with an attempt
  bool equal = false;                   // kAudited
  std::chrono::milliseconds taken{0};   // from found to this event
  StopReason stop = StopReason::kRequested;
};

struct StationHooks {
  // On the thread that runs the station; an event may be kept beyond the call.
  std::function<void(const StationEvent&)> report = [](const StationEvent&) {};
  // Instead of waiting on the stop request between probes (a test's
  // simulated time); the request is looked at after it.
  std::function<void(std::chrono::milliseconds)> pause;
};

struct StationSettings {
  std::chrono::milliseconds pollInterval{200};  // one probe per interval while waiting: 5 a second
  int count = 0;                                // switches to work on; 0: until stopped or the plan is done
  bool audit = false;                           // rounds read and compare (kAudited) instead of writing
  bool stopOnFailure = false;                   // end after the first failed switch
};

// The work of one round on the switch found at `address`; returns the
// attempt (its result decides the station's summary).
using RoundWork = std::function<Attempt(std::uint8_t address, const Target& target)>;

struct StationSummary {
  int switches = 0;                     // rounds that reached a result
  std::optional<Attempt> lastFailure;   // nullopt when every switch ended done
  int different = 0;                    // audits whose switch did not hold the target's block
};

class Station {
 public:
  // `stop` outlives the station; its reason is the kStopped event's.
  Station(const KitFunctions& kit, DongleHandle handle, StopRequest& stop, StationHooks hooks,
          StationSettings settings);

  // next(): the target of the next round, nullopt when none is left.
  StationSummary Run(const std::function<std::optional<Target>()>& next, const RoundWork& work);

 private:
  std::optional<std::uint8_t> WaitForSwitch(const Target& target);
  // Every address that answers now.
  std::vector<std::uint8_t> Scan();
  // Until none of `addresses` answers; false when stopped first.
  bool WaitUntilGone(const std::vector<std::uint8_t>& addresses);
  bool Probe(std::uint8_t address);
  // Between probes; a stop request ends it at once.
  void Pause();

  const KitFunctions kit_;  // a copy: a kit is small, and the caller's may be a temporary
  DongleHandle handle_;
  StopRequest& stop_;
  StationHooks hooks_;
  StationSettings settings_;
  std::optional<std::uint8_t> lastAddress_;
};

}  // namespace tkr::provision
