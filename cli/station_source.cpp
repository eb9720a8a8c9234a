/*
 * Prepares what a station run works from: its source, journal, dongle and switch address.
 * LoadStationSource takes either a plan or a single configuration file, decided by the name, and
 * OpenJournalForRun hands that choice on. OpenStationDongle yields the connection through which
 * AddressFor then looks for a switch. Failures are passed up as results, so a caller checks each
 * step before the next.
 */
#include "cli/station_source.h"

#include "cli/config_source.h"
#include "cli/messages.h"
#include "cli/plan_session.h"
#include "device/wall_switch.h"
#include "i18n/string_ids.h"

namespace tkr::cli {

// Uses fileBlock, so it fits a source loaded from a single file; for a plan that block was never
// filled.
provision::Target StationSource::FileTarget(std::optional<std::uint8_t> address) const {
  return provision::Target{name, fileBlock, address};
}

Result<StationSource> LoadStationSource(Tool& tool, const std::string& name, const ReadingRules& rules) {
  StationSource source;
  source.name = name;
  // Exactly one of `plan` and `fileBlock` is filled on success, and later code tells the two cases
  // apart by whether `plan` has a value.
  if (provision::IsPlanName(name)) {
    Result<provision::Plan> plan = LoadPlan(name, rules);
    if (auto* failure = std::get_if<Failure>(&plan)) return *failure;
    source.plan = std::move(std::get<provision::Plan>(plan));
    return source;
  }
  // Unlike a file named inside a plan, this one is given the tool's real input stream.
  const Result<ConfigBlock> block = LoadConfigFile(name, tool.context().in, rules);
  if (auto* failure = std::get_if<Failure>(&block)) return *failure;
  source.fileBlock = std::get<ConfigBlock>(block);
  return source;
}

Result<std::unique_ptr<provision::Journal>> OpenJournalForRun(Tool& tool, const std::string& name,
                                                             const StationSource& source) {
  // Null stands for a single-file source. Otherwise the pointer leads into `source`, which must
  // stay alive during the call.
  const provision::Plan* plan = source.plan ? &*source.plan : nullptr;
  return JournalTaken(tool, name, provision::OpenJournalForRun(name, source.name, plan, MessageLanguage()),
                      kStrJournalCannotOpen);
}

Result<OpenedDongle> OpenStationDongle(Tool& tool) {
  Result<Tool::Connection> connection = tool.OpenDongle();
  if (auto* failure = std::get_if<Failure>(&connection)) return *failure;
  OpenedDongle dongle{std::move(std::get<Tool::Connection>(connection)), {}};
  // The connection has been moved into `dongle` by now, so the backend is reached through there
  // and no longer through the local result.
  dongle.serial = DongleSerial(*dongle.connection.backend, tool.options().kit);
  return dongle;
}

Result<std::uint8_t> AddressFor(const OpenedDongle& dongle, const provision::Target& target, SeveralSwitches several,
                                std::ostream& warnings) {
  // A given address is taken as it is, with no search and no check for further switches on the
  // bus.
  if (target.address) return *target.address;
  const std::uint8_t lowest = FindSwitch(dongle.Kit(), dongle.Handle());
  // No switch, or another device first: the provisioning's own steps say so.
  if (lowest == 0 || ReadSwitchType(dongle.Kit(), dongle.Handle(), lowest) != kSwitchTypeTkr20) return lowest;
  // Asked only once a tkr20 is found: `several` sets how more than one switch is treated, and a
  // failure ends the call before the address is used.
  if (Status failure = dongle.connection.session->CheckAlone(lowest, several, warnings)) return *failure;
  return lowest;
}

provision::StationHooks StationHooksFor(Tool& tool, const std::function<void(const provision::StationEvent&)>& show) {
  provision::StationHooks hooks;
  hooks.report = show;
  hooks.pause = tool.context().pause;
  return hooks;
}

}  // namespace tkr::cli
