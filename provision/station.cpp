/*
 * Runs the loop that serves one switch after another: take a target, wait for a switch to answer,
 * check that it is alone, do the work, then wait for it to leave. Bus access in the loop itself
 * goes through Probe, and pauses between probes go through Pause, where a stop request can cut the
 * wait short. Progress leaves through the report hook, and the totals come back in the summary.
 * The address of the last switch worked on is carried over to narrow the next wait.
 */
#include "provision/station.h"

#include "device/i2c_transport.h"
#include "device/wall_switch.h"
#include "provision/targets.h"

namespace tkr::provision {
namespace {

using Clock = std::chrono::steady_clock;

std::chrono::milliseconds Since(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

// An audit that failed still reports its failure; only a finished one becomes kAudited.
StationEventKind KindOf(const Attempt& attempt, bool audit) {
  return audit && attempt.Done() ? StationEventKind::kAudited : ResultKindOf(attempt);
}

StationEvent Event(StationEventKind kind, const std::string& location = {},
                   std::optional<std::uint8_t> address = std::nullopt) {
  StationEvent event;
  event.kind = kind;
  event.location = location;
  event.address = address;
  return event;
}

}  // namespace

Station::Station(const KitFunctions& kit, DongleHandle handle, StopRequest& stop, StationHooks hooks,
                 StationSettings settings)
    : kit_(kit), handle_(handle), stop_(stop), hooks_(std::move(hooks)), settings_(settings) {}

bool Station::Probe(std::uint8_t address) { return ProbeSwitchAddress(kit_, handle_, address); }

// Gives no sign of whether a stop ended the pause, so the waiting loops ask the request
// themselves.
void Station::Pause() {
  if (hooks_.pause) {
    hooks_.pause(settings_.pollInterval);
  } else {
    stop_.WaitFor(settings_.pollInterval);
  }
}

std::vector<std::uint8_t> Station::Scan() {
  std::vector<std::uint8_t> found;
  // Probes even addresses only, in ascending order: n = 1 gives 2, n = 2 gives 4.
  for (int n = 1; n <= kProbedAddressCount; ++n) {
    const auto address = static_cast<std::uint8_t>(2 * n);
    if (Probe(address)) found.push_back(address);
  }
  return found;
}

std::optional<std::uint8_t> Station::WaitForSwitch(const Target& target) {
  // The plan's address, else where the last switch answered; only without
  // either does a probe round cover the whole bus.
  const std::optional<std::uint8_t> address = target.address ? target.address : lastAddress_;
  // The request is tested before each probe, so one that is already raised ends the wait without
  // touching the bus.
  while (!stop_.Requested()) {
    if (address) {
      if (Probe(*address)) return address;
    } else if (const std::vector<std::uint8_t> found = Scan(); !found.empty()) {
      // Scan lists addresses in ascending order, so the lowest one wins if several answer; Run
      // scans again to catch that case.
      return found.front();
    }
    Pause();
  }
  return std::nullopt;
}

bool Station::WaitUntilGone(const std::vector<std::uint8_t>& addresses) {
  while (true) {
    bool present = false;
    // Probe stands left of the `||` so that every address is probed in each pass, even once one
    // has answered.
    for (std::uint8_t address : addresses) present = Probe(address) || present;
    // Tested before the stop request, so switches that are already gone count as removed even when
    // a stop is pending.
    if (!present) return true;
    if (stop_.Requested()) return false;
    Pause();
  }
}

StationSummary Station::Run(const std::function<std::optional<Target>()>& next, const RoundWork& work) {
  StationSummary summary;
  StationEvent stopped = Event(StationEventKind::kStopped);
  while (true) {
    // Comes before next(), so no further target is drawn once the count is reached.
    if (settings_.count > 0 && summary.switches >= settings_.count) {
      stopped.stop = StopReason::kCount;
      break;
    }
    const std::optional<Target> target = next();
    if (!target) {
      stopped.stop = StopReason::kPlanDone;
      break;
    }
    hooks_.report(Event(StationEventKind::kWaiting, target->location, target->address));
    const std::optional<std::uint8_t> address = WaitForSwitch(*target);
    if (!address) {  // stopped while waiting
      stopped.stop = stop_.Reason();
      break;
    }
    const Clock::time_point start = Clock::now();
    hooks_.report(Event(StationEventKind::kFound, target->location, address));

    // A second switch would take this round's configuration unseen: refuse.
    if (const std::vector<std::uint8_t> all = Scan(); all.size() > 1) {
      StationEvent refusal = Event(StationEventKind::kTwoSwitches, target->location, address);
      refusal.addresses = all;
      hooks_.report(refusal);
      if (!WaitUntilGone(all)) {
        stopped.stop = stop_.Reason();
        break;
      }
      hooks_.report(Event(StationEventKind::kRemoved, target->location, address));
      // A refused round does no work and is not counted, and the following round asks next() for
      // its target again.
      continue;
    }

    const Attempt attempt = work(*address, *target);
    // Remembered even when the attempt failed, since the switch did answer there. It serves later
    // targets that carry no address of their own.
    lastAddress_ = *address;
    ++summary.switches;
    if (!attempt.Done()) summary.lastFailure = attempt;
    StationEvent result = Event(KindOf(attempt, settings_.audit), target->location, address);
    result.equal = attempt.after == target->block;
    // A failed audit has the kind kFailed and so is not counted as different.
    if (result.kind == StationEventKind::kAudited && !result.equal) ++summary.different;
    result.attempt = attempt;
    result.planned = target->block;
    result.taken = Since(start);
    hooks_.report(result);

    if (!attempt.Done() && settings_.stopOnFailure) {
      stopped.stop = StopReason::kFailure;
      break;
    }
    // After the last counted switch there is no wait for its removal: with a count of 1, the top
    // of the loop ends the run with kCount while the switch is still plugged in.
    if (settings_.count > 0 && summary.switches >= settings_.count) continue;
    // A stop raised during the work takes effect here, once the result has been reported, and
    // skips the removal wait.
    if (stop_.Requested() || !WaitUntilGone({*address})) {
      stopped.stop = stop_.Reason();
      break;
    }
    hooks_.report(Event(StationEventKind::kRemoved, target->location, address));
  }
  // Every way out of the loop sets the stop reason and then breaks, so kStopped is reported
  // exactly once, as the last event.
  hooks_.report(stopped);
  return summary;
}

}  // namespace tkr::provision
