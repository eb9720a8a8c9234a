// What provision and audit work towards: a plan (its rows, each a location
// with its block) or one .tkr file; the target a single run or a station
// round takes from it; and the dongle opened for the provisioning core.
#pragma once

#include <optional>
#include <string>

#include "cli/tool.h"
#include "provision/journal.h"
#include "provision/plan.h"
#include "provision/station.h"

namespace tkr::cli {

struct StationSource {
  std::string name;                     // as given: PLAN.csv or FILE.tkr
  std::optional<provision::Plan> plan;  // nullopt for a file
  ConfigBlock fileBlock{};              // a file's block, over the zero block

  // The file as a target, located by its name; `address` where the user names one.
  provision::Target FileTarget(std::optional<std::uint8_t> address) const;
};

// A plan (with the .tkr files it names) or a .tkr file, each read by `rules`.
Result<StationSource> LoadStationSource(Tool& tool, const std::string& name, const ReadingRules& rules);

// The journal of a run that writes switches, before the dongle is opened:
// refused when it is the source itself or a file the plan names (also
// through a link), when another run holds it, when it is no journal, or
// when it cannot be written; else locked for the run.
Result<std::unique_ptr<provision::Journal>> OpenJournalForRun(Tool& tool, const std::string& name,
                                                             const StationSource& source);

// The dongle open in I2C mode, with the kit the core drives it through.
struct OpenedDongle {
  Tool::Connection connection;
  std::string serial;  // for the journal, where the kit knows it

  const KitFunctions& Kit() const { return connection.session->Kit(); }
  DongleHandle Handle() const { return connection.session->Handle(); }
};

Result<OpenedDongle> OpenStationDongle(Tool& tool);

// The address a single run works on: the target's, else the lowest that
// answers; 0 when none does. Without the target's address a second TKR20 is
// looked for, as read and write look: `several` says what then.
Result<std::uint8_t> AddressFor(const OpenedDongle& dongle, const provision::Target& target, SeveralSwitches several,
                                std::ostream& warnings);

// The station's hooks: its events to `show`, the tool's pause between probes.
provision::StationHooks StationHooksFor(Tool& tool, const std::function<void(const provision::StationEvent&)>& show);

}  // namespace tkr::cli
