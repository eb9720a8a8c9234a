// What one attempt works towards and what it leaves: a plan row as a target,
// the location an attempt is journalled for, and its journal line. The
// recorder writes that line after every switch, so the console and a window
// journal an attempt alike.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "config/file_cause.h"
#include "provision/journal.h"
#include "provision/plan.h"
#include "provision/provisioning.h"
#include "provision/station.h"

namespace tkr::provision {

// A plan row as a target; `address` (the user's) stands in for a row without one.
Target RowTarget(const PlanRow& row, std::optional<std::uint8_t> address);

// The target's location, or the other location the switch was found configured as.
std::string RecordedLocation(const Target& target, const Attempt& attempt);

// The journal line of `attempt` at `location`, made at `utcSeconds`.
JournalEntry EntryOf(const std::string& location, const Attempt& attempt, const std::string& dongle,
                     std::int64_t utcSeconds, std::string_view version);

// One round's work on the switch at `address` towards `target`. Where the
// front end picked the row (`pickedFrom`: the plan, the next open row or the
// loop), a switch found configured as another row done by `journal` is left
// alone and said to be that location; with `pickedFrom` null (a row the user
// names, or a file) the switch is written as asked. `written` is called
// between the write and its verification. Address 0 (no switch answered)
// is a failed detection, journalled like any attempt, without bus traffic.
Attempt ProvisionTarget(const KitFunctions& kit, DongleHandle handle, std::uint8_t address, const Target& target,
                        const Plan* pickedFrom, const JournalText& journal, const std::function<void()>& written = {});

// The event that reports a finished attempt: verified, unchanged or failed.
StationEventKind ResultKindOf(const Attempt& attempt);

// A journal line that could not be written: the switch has its block all the
// same, so the run ends at once, saying what the switch holds.
struct LostLine {
  Attempt attempt;
  FileError error;
};

// Journals each attempt of a run on one dongle; after the first line lost it
// writes no more.
class AttemptRecorder {
 public:
  AttemptRecorder(Journal& journal, std::string dongle, std::string version)
      : journal_(journal), dongle_(std::move(dongle)), version_(std::move(version)) {}

  // False when the line is lost (now or before).
  bool Record(const std::string& location, const Attempt& attempt);
  const std::optional<LostLine>& Lost() const { return lost_; }

 private:
  Journal& journal_;
  std::string dongle_;
  std::string version_;
  std::optional<LostLine> lost_;
};

}  // namespace tkr::provision
