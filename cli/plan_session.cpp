/*
 * Opens plans and journals for the commands and words what goes wrong with them. ReadPlanFile
 * returns a plan together with its row errors, and LoadPlan goes one step further and turns such
 * errors into a failure. JournalTaken does the same job for a journal however it was opened, so
 * LoadJournal merely supplies the read-only opening. The remaining functions produce short texts:
 * a block's summary, a location's state and the dongle's serial number.
 */
#include "cli/plan_session.h"

#include <sstream>

#include "cli/config_source.h"
#include "cli/file_cause_text.h"
#include "cli/messages.h"
#include "cli/output/config_output.h"
#include "i18n/string_ids.h"
#include "provision/plan_status.h"

namespace tkr::cli {

Result<provision::Plan> ReadPlanFile(const std::string& name, const ReadingRules& rules) {
  // The loader answers with an error text, where an empty string means success; `block` is
  // assigned only in that case.
  const provision::NamedTkrLoader load = [&rules](const std::filesystem::path& file, ConfigBlock& block) {
    // An empty stream takes the place of standard input, so a file named in a plan row cannot use
    // up the tool's own input.
    std::istringstream none;
    const Result<ConfigBlock> loaded = LoadConfigFile(Utf8Of(file), none, rules);
    if (const auto* failure = std::get_if<Failure>(&loaded)) return failure->message;
    block = std::get<ConfigBlock>(loaded);
    return std::string();
  };
  provision::PlanFile read = provision::ReadPlanFile(PathFromUtf8(name), load);
  // This error concerns the plan file itself. Errors in its rows stay in plan.errors and do not
  // make the call fail.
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
    // Every line after the first brings its own "tkr20: " prefix. Two errors in plan p give "p:
    // ...", then "tkr20: p: ...", then the closing refusal line. Meant for a plan with at least
    // one error; without one the message would begin with a line break.
    message += (message.empty() ? "" : "\ntkr20: ") + name + ": " +
               provision::DescribePlanError(error, MessageLanguage());
  }
  return Failure{ExitCode::kFileFailed, message + "\ntkr20: " + Message(kStrCliPlanRefused, {name})};
}

Result<provision::Plan> LoadPlan(const std::string& name, const ReadingRules& rules) {
  Result<provision::Plan> plan = ReadPlanFile(name, rules);
  // The pointer only looks into the result, so an accepted plan is returned whole from the same
  // variable.
  if (const auto* read = std::get_if<provision::Plan>(&plan); read != nullptr && !read->errors.empty()) {
    return PlanRefused(name, *read);
  }
  return plan;
}

ReadingRules WritingRules(Tool& tool, bool lenient) {
  // The rules hold a pointer to the tool's error stream, so the tool must outlive them.
  return {lenient ? LenientReading::kWarn : LenientReading::kRefuse, &tool.err(), kStrCliLenientRefusal};
}

Result<std::unique_ptr<provision::Journal>> JournalTaken(Tool& tool, const std::string& name,
                                                         provision::OpenedJournal opened, TextId<2> cannot) {
  // A refusal comes with its own complete message and is tested first; a missing journal without
  // one is explained by the system's error and the caller's `cannot` text.
  if (opened.refusal) return Failure{ExitCode::kFileFailed, TextWith(MessageLanguage(), *opened.refusal)};
  if (!opened.journal) return Failure{ExitCode::kFileFailed, Message(cannot, {name, FileErrorText(opened.error)})};
  for (const TextMessage& warning : opened.warnings) {
    tool.err() << "tkr20: " << TextWith(tool.Language(), warning) << '\n';
  }
  return std::move(opened.journal);
}

Result<std::unique_ptr<provision::Journal>> LoadJournal(Tool& tool, const std::string& name) {
  return JournalTaken(tool, name, provision::ReadJournal(name), kStrCliJournalCannotRead);
}

std::string ConfigurationSummary(const ConfigBlock& block) {
  // Built from the JSON form instead of the block, so modes and addresses are spelled as in the
  // JSON output. The keys read below must exist in each side, since operator[] on a const json
  // does not allow a missing one.
  const nlohmann::json view = ConfigJson(ViewOf(block));
  std::string summary = "rockers=" + std::to_string(view["rockers"].get<int>());
  for (const nlohmann::json& side : view["keySides"]) {
    // A side not in use, or one that follows its A side, adds nothing to the summary.
    if (!side["inUse"].get<bool>() || side["followsA"].get<bool>()) continue;
    summary += "; " + side["side"].get<std::string>();
    // The type tests drop null values: a side with no scene simply has no " scene=" part.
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
  // A backend may come without a listing function; calling an empty std::function would throw.
  if (!backend.dongles) return {};
  const std::vector<DongleListing> dongles = backend.dongles();
  for (const DongleListing& dongle : dongles) {
    // The option may name a dongle by serial number or by its listed number, so "2" picks the
    // dongle with number 2.
    if (options.dongle == dongle.serial || options.dongle == std::to_string(dongle.number)) return dongle.serial;
  }
  // Without a match, a single dongle leaves no doubt about its serial; with none or several the
  // result is empty.
  return dongles.size() == 1 ? dongles.front().serial : std::string();
}

}  // namespace tkr::cli
