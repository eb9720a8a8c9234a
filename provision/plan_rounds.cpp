/*
 * Joins plan, journal and device steps into the work of one station round. NextOpenTarget picks
 * the row, and the function JournalledRound returns provisions the switch and records the attempt.
 */
#include "provision/plan_rounds.h"

#include "device/switch_link.h"
#include "device/wall_switch.h"
#include "provision/plan_status.h"

namespace tkr::provision {

std::optional<Target> NextOpenTarget(const Plan& plan, const JournalText& journal,
                                     std::optional<std::uint8_t> address) {
  const PlanRow* row = NextOpenRow(plan, journal);
  if (row == nullptr) return std::nullopt;
  return RowTarget(*row, address);
}

RoundWork JournalledRound(const KitFunctions& kit, DongleHandle handle, const Plan* pickedFrom,
                          const Journal& journal, AttemptRecorder& recorder, StopRequest& stop,
                          WrittenHook written) {
  // All but the hook is held by reference, so the returned function must not outlive those
  // objects.
  return [&kit, handle, pickedFrom, &journal, &recorder, &stop, written = std::move(written)](
             std::uint8_t address, const Target& target) {
    // The journal's text is fetched anew in each round, not once when the function is made.
    const Attempt attempt = ProvisionTarget(kit, handle, address, target, pickedFrom, journal.Text(), [&] {
      if (written) written(target, address);
    });
    if (!recorder.Record(RecordedLocation(target, attempt), attempt)) stop.Request(StopReason::kJournal);
    return attempt;
  };
}

RunSwitch FindRunSwitch(const KitFunctions& kit, DongleHandle handle, const Target& target) {
  RunSwitch found;
  if (target.address) {
    found.address = *target.address;
    return found;
  }
  found.address = FindSwitch(kit, handle);
  // No switch, or another device first: the provisioning's own steps say so.
  if (found.address == 0 || ReadSwitchType(kit, handle, found.address) != kSwitchTypeTkr20) return found;
  found.switches = Tkr20sFrom(kit, handle, found.address, {});
  return found;
}

}  // namespace tkr::provision
