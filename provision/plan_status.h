// A plan read against its journal: each row with its state and last entry,
// the next row to work on, and the done row a configured switch already
// matches. Every front end that shows or works a plan asks here, so the
// console and a window agree on what "done" means.
#pragma once

#include <cstddef>
#include <vector>

#include "block/config_block.h"
#include "i18n/text_id.h"
#include "provision/journal.h"
#include "provision/plan.h"

namespace tkr::provision {

struct RowStatus {
  const PlanRow* row = nullptr;
  LocationState state = LocationState::kOpen;
  const JournalEntry* last = nullptr;  // the location's last entry; null without one
};

struct PlanStatus {
  std::vector<RowStatus> rows;  // in the plan's order
  std::size_t done = 0;         // rows done for the block the plan gives now
};

// Points into `plan` and `journal`: valid while both are unchanged.
PlanStatus StatusOf(const Plan& plan, const JournalText& journal);

// The first row that is not done by the journal, or null.
const PlanRow* NextOpenRow(const Plan& plan, const JournalText& journal);

// The done row whose block a switch holding `block` has: a switch already
// configured (still plugged in after a restart, or plugged in twice); null
// when none.
const PlanRow* ConfiguredAs(const Plan& plan, const JournalText& journal, const ConfigBlock& block);

// The word for a state: open, done, failed, changed.
TextMessage StateMessage(LocationState state);

}  // namespace tkr::provision
