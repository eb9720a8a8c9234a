#include "cli/station_source.h"

#include <filesystem>

#include "cli/config_source.h"
#include "cli/file_cause_text.h"
#include "cli/messages.h"
#include "cli/plan_session.h"
#include "device/wall_switch.h"
#include "i18n/string_ids.h"

namespace tkr::cli {

provision::Target StationSource::FileTarget(std::optional<std::uint8_t> address) const {
  return provision::Target{name, fileBlock, address};
}

Result<StationSource> LoadStationSource(Tool& tool, const std::string& name, const ReadingRules& rules) {
  StationSource source;
  source.name = name;
  if (provision::IsPlanName(name)) {
    Result<provision::Plan> plan = LoadPlan(name, rules);
    if (auto* failure = std::get_if<Failure>(&plan)) return *failure;
    source.plan = std::move(std::get<provision::Plan>(plan));
    return source;
  }
  const Result<ConfigBlock> block = LoadConfigFile(name, tool.context().in, rules);
  if (auto* failure = std::get_if<Failure>(&block)) return *failure;
  source.fileBlock = std::get<ConfigBlock>(block);
  return source;
}

namespace {

Failure JournalRefused(std::string message) { return Failure{ExitCode::kFileFailed, std::move(message)}; }

}  // namespace

Result<std::unique_ptr<provision::Journal>> OpenJournalForRun(Tool& tool, const std::string& name,
                                                             const StationSource& source) {
  // Before anything is opened or created: appending would damage that file.
  const provision::Plan* plan = source.plan ? &*source.plan : nullptr;
  if (std::optional<TextMessage> clash = provision::JournalClash(name, source.name, plan, MessageLanguage())) {
    return JournalRefused(TextWith(MessageLanguage(), *clash));
  }
  const FilePath path = PathFromUtf8(name).native();
  auto journal = std::make_unique<provision::Journal>(path);
  long holder = 0;
  if (const FileError error = journal->OpenForRun(holder)) {
    if (std::optional<TextMessage> held = provision::JournalHeld(name, error, holder)) {
      return JournalRefused(TextWith(MessageLanguage(), *held));
    }
    return JournalRefused(Message(kStrJournalCannotOpen, {name, FileErrorText(error)}));
  }
  if (Status failure = CheckJournalText(tool, name, journal->Text())) return *failure;
  return journal;
}

Result<OpenedDongle> OpenStationDongle(Tool& tool) {
  Result<Tool::Connection> connection = tool.OpenDongle();
  if (auto* failure = std::get_if<Failure>(&connection)) return *failure;
  OpenedDongle dongle{std::move(std::get<Tool::Connection>(connection)), {}};
  dongle.serial = DongleSerial(*dongle.connection.backend, tool.options().kit);
  return dongle;
}

Result<std::uint8_t> AddressFor(const OpenedDongle& dongle, const provision::Target& target, SeveralSwitches several,
                                std::ostream& warnings) {
  if (target.address) return *target.address;
  const std::uint8_t lowest = FindSwitch(dongle.Kit(), dongle.Handle());
  // No switch, or another device first: the provisioning's own steps say so.
  if (lowest == 0 || ReadSwitchType(dongle.Kit(), dongle.Handle(), lowest) != kSwitchTypeTkr20) return lowest;
  if (Status failure = dongle.connection.session->CheckAlone(lowest, several, warnings)) return *failure;
  return lowest;
}

provision::StationHooks StationHooksFor(Tool& tool, const std::function<void(const provision::StationEvent&)>& show,
                                        const std::function<bool()>& stop) {
  provision::StationHooks hooks;
  hooks.report = show;
  hooks.pause = tool.context().pause;
  hooks.stopRequested = stop;
  return hooks;
}

}  // namespace tkr::cli
