#include "cli/plan_session.h"

#include <sstream>

#include "cli/config_output.h"
#include "cli/config_source.h"
#include "cli/file_cause_text.h"
#include "cli/messages.h"
#include "i18n/string_ids.h"
#include "provision/plan_status.h"

namespace tkr::cli {
namespace {

}  // namespace

Result<provision::Plan> ReadPlanFile(const std::string& name, const ReadingRules& rules) {
  const provision::NamedTkrLoader load = [&rules](const std::filesystem::path& file, ConfigBlock& block) {
    std::istringstream none;
    const Result<ConfigBlock> loaded = LoadConfigFile(Utf8Of(file), none, rules);
    if (const auto* failure = std::get_if<Failure>(&loaded)) return failure->message;
    block = std::get<ConfigBlock>(loaded);
    return std::string();
  };
  provision::PlanFile read = provision::ReadPlanFile(PathFromUtf8(name), load);
  if (read.error) {
    return Failure{ExitCode::kFileFailed, Message(kStrCliFileCannotRead, {name, FileErrorText(read.error)}), {},
                   name};
  }
  return std::move(read.plan);
}

std::string PlanErrorText(const provision::PlanError& error) {
  return provision::PlanErrorText(error, MessageLanguage());
}

Failure PlanRefused(const std::string& name, const provision::Plan& plan) {
  std::string message;
  for (const provision::PlanError& error : plan.errors) {
    message += (message.empty() ? "" : "\ntkr20: ") + name + ": " +
               provision::DescribePlanError(error, MessageLanguage());
  }
  return Failure{ExitCode::kFileFailed, message + "\ntkr20: " + Message(kStrCliPlanRefused, {name})};
}

Result<provision::Plan> LoadPlan(const std::string& name, const ReadingRules& rules) {
  Result<provision::Plan> plan = ReadPlanFile(name, rules);
  if (const auto* read = std::get_if<provision::Plan>(&plan); read != nullptr && !read->errors.empty()) {
    return PlanRefused(name, *read);
  }
  return plan;
}

ReadingRules WritingRules(Tool& tool, bool lenient) {
  return {lenient ? LenientReading::kWarn : LenientReading::kRefuse, &tool.err(), kStrCliLenientRefusal};
}

Status CheckJournalText(Tool& tool, const std::string& name, const provision::JournalText& text) {
  const provision::JournalCheck check = provision::CheckJournal(name, text);
  if (check.refusal) return Failure{ExitCode::kFileFailed, TextWith(MessageLanguage(), *check.refusal)};
  for (const TextMessage& warning : check.warnings) tool.err() << "tkr20: " << TextWith(tool.Language(), warning) << '\n';
  return std::nullopt;
}

Result<std::unique_ptr<provision::Journal>> LoadJournal(Tool& tool, const std::string& name) {
  auto journal = std::make_unique<provision::Journal>(PathFromUtf8(name).native());
  if (const FileError error = journal->Load()) {
    return Failure{ExitCode::kFileFailed, Message(kStrCliJournalCannotRead, {name, FileErrorText(error)})};
  }
  if (Status failure = CheckJournalText(tool, name, journal->Text())) return *failure;
  return journal;
}

std::string ConfigurationSummary(const ConfigBlock& block) {
  const nlohmann::json view = ConfigJson(ViewOf(block));
  std::string summary = "rockers=" + std::to_string(view["rockers"].get<int>());
  for (const nlohmann::json& side : view["keySides"]) {
    if (!side["inUse"].get<bool>() || side["followsA"].get<bool>()) continue;
    summary += "; " + side["side"].get<std::string>();
    if (side["mode"].is_string()) summary += " mode=" + side["mode"].get<std::string>();
    if (side["scene"].is_number()) summary += " scene=" + std::to_string(side["scene"].get<int>());
    if (side["level"].is_number()) summary += " level=" + std::to_string(side["level"].get<int>());
    if (side["address"].is_string()) summary += " address=" + side["address"].get<std::string>();
  }
  return summary;
}

std::string StateText(UiLanguage language, provision::LocationState state) {
  return TextWith(language, provision::StateMessage(state));
}

std::string DongleSerial(const KitBackend& backend, const KitOptions& options) {
  if (!backend.dongles) return {};
  const std::vector<DongleListing> dongles = backend.dongles();
  for (const DongleListing& dongle : dongles) {
    if (options.dongle == dongle.serial || options.dongle == std::to_string(dongle.number)) return dongle.serial;
  }
  return dongles.size() == 1 ? dongles.front().serial : std::string();
}

}  // namespace tkr::cli
