#include "cli/station_source.h"

#include <filesystem>

#include "cli/config_source.h"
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
  if (IsPlanName(name)) {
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

provision::Target RowTarget(const provision::PlanRow& row, std::optional<std::uint8_t> address) {
  return provision::Target{row.location, row.block, row.address ? row.address : address};
}

const provision::PlanRow* NextOpenRow(const provision::Plan& plan, const provision::JournalText& journal) {
  for (const provision::PlanRow& row : plan.rows) {
    if (provision::StateOf(journal, row.location, row.block) != provision::LocationState::kDone) return &row;
  }
  return nullptr;
}

const provision::PlanRow* ConfiguredAs(const provision::Plan& plan, const provision::JournalText& journal,
                                       const ConfigBlock& block) {
  for (const provision::PlanRow& row : plan.rows) {
    if (row.block == block && provision::StateOf(journal, row.location, row.block) == provision::LocationState::kDone) {
      return &row;
    }
  }
  return nullptr;
}

namespace {

// What the journal may not be: the source, and each file the plan names
// (relative to the plan's folder), each with the words that name it.
std::optional<std::string> SameFileAs(const provision::FileIdentity& journal, const StationSource& source) {
  const std::filesystem::path path = PathFromUtf8(source.name);
  if (provision::IdentityOf(path.native()) == journal) {
    return Message(source.plan ? kStrJournalSamePlan : kStrJournalSameTkr, {source.name});
  }
  if (!source.plan) return std::nullopt;
  for (const provision::PlanRow& row : source.plan->rows) {
    if (row.file.empty()) continue;
    std::filesystem::path named = PathFromUtf8(row.file);
    if (named.is_relative()) named = path.parent_path() / named;
    if (provision::IdentityOf(named.native()) == journal) {
      return Message(kStrJournalSameNamed, {row.file, std::to_string(row.row)});
    }
  }
  return std::nullopt;
}

Failure JournalRefused(std::string message) { return Failure{ExitCode::kFileFailed, std::move(message)}; }

}  // namespace

Result<std::unique_ptr<provision::Journal>> OpenJournalForRun(Tool& tool, const std::string& name,
                                                             const StationSource& source) {
  const FilePath path = PathFromUtf8(name).native();
  // Before anything is opened or created: appending would damage that file.
  if (std::optional<std::string> same = SameFileAs(provision::IdentityOf(path), source)) {
    return JournalRefused(Message(kStrJournalSameFile, {name, *same}));
  }
  auto journal = std::make_unique<provision::Journal>(path);
  long holder = 0;
  if (const FileError error = journal->OpenForRun(holder)) {
    if (error.cause == FileCause::kInUse && holder > 0) {
      return JournalRefused(Message(kStrJournalInUseBy, {name, std::to_string(holder)}));
    }
    if (error.cause == FileCause::kInUse) return JournalRefused(Message(kStrJournalInUse, {name}));
    return JournalRefused(Message(kStrJournalCannotOpen, {name, FileFailureText(error)}));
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

std::uint8_t AddressFor(const OpenedDongle& dongle, const provision::Target& target) {
  if (target.address) return *target.address;
  return FindSwitch(dongle.Kit(), dongle.Handle());
}

provision::StationHooks StationHooksFor(Tool& tool, const std::function<void(const provision::StationEvent&)>& show) {
  provision::StationHooks hooks;
  hooks.report = show;
  hooks.pause = tool.context().pause;
  return hooks;
}

}  // namespace tkr::cli
