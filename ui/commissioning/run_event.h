// What the commissioning window asks of its worker (a job) and what the
// worker tells it (events it gives away). The worker owns the dongle and the
// journal's lock for the whole job; the window only reads the events.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "config/file_cause.h"
#include "device/kit.h"
#include "i18n/text_id.h"
#include "provision/plan.h"
#include "provision/station.h"
#include "provision/targets.h"

namespace tkr {

enum class RunKind {
  kWrite,      // the selected location's block to the switch plugged in
  kAutomatic,  // the station over the plan's open locations
  kAudit,      // the switch plugged in compared with the selected location
};

struct RunJob {
  RunKind kind = RunKind::kWrite;
  KitFunctions kit;
  std::string planPath;   // UTF-8; the journal lies beside it
  provision::Plan plan;   // a copy: the window may reload its own meanwhile
  std::string location;   // kWrite and kAudit: the selected location
  UiLanguage language = UiLanguage::German;  // words a file the journal would clash with
  std::chrono::milliseconds pollInterval{200};
};

struct RunEvent {
  enum class Kind {
    kStation,         // `station` says what happened (a single write's result too)
    kNoDongle,        // nothing was touched
    kNoSwitch,        // a write or audit found no switch: nothing journalled
    kJournalRefused,  // `refusal` (the core's words) or `error`: nothing was touched
    kLineLost,        // `lost`: the switch has its block, its line is not in the journal
    kFinished,        // the last event of every job: the dongle is closed, the journal free
  };
  Kind kind = Kind::kFinished;
  provision::StationEvent station;
  std::optional<TextMessage> refusal;
  FileError error;
  std::optional<provision::LostLine> lost;
  std::string journal;  // the journal's name, for the words of a refusal or a lost line
  std::chrono::system_clock::time_point at = std::chrono::system_clock::now();  // shown as local time
  std::chrono::steady_clock::time_point made = std::chrono::steady_clock::now();  // for durations
};

}  // namespace tkr
