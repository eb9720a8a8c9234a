/*
 * Answers what is done and what is open by walking the plan's rows in order and asking the journal
 * about each one. Nothing is cached, so an answer follows the journal as passed.
 */
#include "provision/plan_status.h"

#include <array>

#include "i18n/string_ids.h"

namespace tkr::provision {

PlanStatus StatusOf(const Plan& plan, const JournalText& journal) {
  PlanStatus status;
  status.rows.reserve(plan.rows.size());
  for (const PlanRow& row : plan.rows) {
    const RowStatus entry{&row, StateOf(journal, row.location, row.block), LastEntry(journal, row.location)};
    // The comparison adds 1 for a done row and 0 for another.
    status.done += entry.state == LocationState::kDone;
    status.rows.push_back(entry);
  }
  return status;
}

const PlanRow* NextOpenRow(const Plan& plan, const JournalText& journal) {
  for (const PlanRow& row : plan.rows) {
    if (StateOf(journal, row.location, row.block) != LocationState::kDone) return &row;
  }
  return nullptr;
}

const PlanRow* ConfiguredAs(const Plan& plan, const JournalText& journal, const ConfigBlock& block) {
  for (const PlanRow& row : plan.rows) {
    // When several done rows share a block, the first in plan order is returned.
    if (row.block == block && StateOf(journal, row.location, row.block) == LocationState::kDone) return &row;
  }
  return nullptr;
}

TextMessage StateMessage(LocationState state) {
  // Indexed by the state's value, so the order must follow LocationState.
  static constexpr std::array<TextId<0>, 4> kTexts = {kStrStateOpen, kStrStateDone, kStrStateFailed,
                                                      kStrStateChanged};
  return MessageOf(kTexts[static_cast<std::size_t>(state)]);
}

}  // namespace tkr::provision
