/*
 * Connects plan, switch and journal for one attempt. RowTarget makes the target, ProvisionTarget
 * identifies the switch and either leaves it alone or writes it, and the recorder turns the
 * outcome into a journal line through EntryOf.
 */
#include "provision/targets.h"

#include <chrono>

#include "provision/plan_status.h"

namespace tkr::provision {

Target RowTarget(const PlanRow& row, std::optional<std::uint8_t> address) {
  return Target{row.location, row.block, row.address ? row.address : address};
}

std::string RecordedLocation(const Target& target, const Attempt& attempt) {
  return attempt.configuredAs.empty() ? target.location : attempt.configuredAs;
}

JournalEntry EntryOf(const std::string& location, const Attempt& attempt, const std::string& dongle,
                     std::int64_t utcSeconds, std::string_view version) {
  JournalEntry entry;
  entry.time = FormatUtc(utcSeconds);
  entry.location = location;
  entry.dongle = dongle;
  // Address 0 means that no switch answered, so the entry's address stays unset.
  if (attempt.address != 0) entry.address = attempt.address;
  entry.result = attempt.JournalResult();
  entry.before = attempt.before;
  entry.after = attempt.after;
  entry.version = std::string(version);
  return entry;
}

Attempt ProvisionTarget(const KitFunctions& kit, DongleHandle handle, std::uint8_t address, const Target& target,
                        const Plan* pickedFrom, const JournalText& journal, const std::function<void()>& written) {
  if (address == 0) return Attempt{};
  Attempt found = IdentifySwitch(kit, handle, address);
  // A switch that already holds the target's block skips the search for another row and goes
  // straight to WriteIdentified, as does one whose identification failed.
  if (pickedFrom != nullptr && found.Done() && found.before != target.block) {
    if (const PlanRow* row = ConfiguredAs(*pickedFrom, journal, *found.before)) {
      // Nothing is written here, so what the switch held before is also what it holds after;
      // `configuredAs` then makes RecordedLocation name the other row.
      found.after = found.before;
      found.configuredAs = row->location;
      return found;
    }
  }
  return WriteIdentified(kit, handle, std::move(found), target.block, written);
}

StationEventKind ResultKindOf(const Attempt& attempt) {
  switch (attempt.result) {
    case Attempt::Result::kVerified: return StationEventKind::kVerified;
    case Attempt::Result::kUnchanged: return StationEventKind::kUnchanged;
    case Attempt::Result::kFailed: break;
  }
  return StationEventKind::kFailed;
}

// The loss is sticky: once an append has failed, later calls return false without touching the
// journal, and Lost() keeps the first attempt affected together with its error.
bool AttemptRecorder::Record(const std::string& location, const Attempt& attempt) {
  if (lost_) return false;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const JournalEntry entry =
      EntryOf(location, attempt, dongle_, std::chrono::duration_cast<std::chrono::seconds>(now).count(), version_);
  if (const FileError error = journal_.Append(entry)) lost_ = LostLine{attempt, error};
  return !lost_;
}

}  // namespace tkr::provision
