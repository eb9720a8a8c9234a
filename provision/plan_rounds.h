// The rounds of a station over a plan, and the switch of a single run, as
// every front end works them: the plan's next open row as each round's
// target; each round's switch provisioned and its attempt journalled, the
// station stopped as soon as a line is lost (the next would be lost too);
// and for one write or audit, the switch to work on, with every TKR20 on
// the bus so that a second one is never written unseen.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "device/kit.h"
#include "provision/journal.h"
#include "provision/plan.h"
#include "provision/station.h"
#include "provision/stop_request.h"
#include "provision/targets.h"

namespace tkr::provision {

// The plan's first row not done by `journal`, as a target (`address` for a
// row without one); nullopt when every row is done.
std::optional<Target> NextOpenTarget(const Plan& plan, const JournalText& journal,
                                     std::optional<std::uint8_t> address);

// Called between a switch's write and its verification.
using WrittenHook = std::function<void(const Target& target, std::uint8_t address)>;

// A station round that writes: the switch at the round's address gets the
// target's block, a switch found configured as a row `pickedFrom` has done
// is left alone (null: written as asked), and the attempt goes into the
// journal through `recorder` before the round ends; a line that cannot be
// written raises `stop` with kJournal. Everything passed outlives the work.
RoundWork JournalledRound(const KitFunctions& kit, DongleHandle handle, const Plan* pickedFrom,
                          const Journal& journal, AttemptRecorder& recorder, StopRequest& stop,
                          WrittenHook written = {});

// The switch one write or audit works on: the target's address, else the
// lowest that answers (0: none does). Without the target's address, and
// when the lowest is a TKR20, `switches` lists every TKR20 on the bus, so a
// front end refuses a write (or warns) when there are several.
struct RunSwitch {
  std::uint8_t address = 0;
  std::vector<std::uint8_t> switches;

  bool Several() const { return switches.size() > 1; }
};

RunSwitch FindRunSwitch(const KitFunctions& kit, DongleHandle handle, const Target& target);

}  // namespace tkr::provision
