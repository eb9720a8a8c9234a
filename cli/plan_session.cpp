#include "cli/plan_session.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "cli/config_output.h"
#include "cli/config_source.h"
#include "cli/file_cause_text.h"
#include "cli/messages.h"
#include "config/whole_file.h"
#include "i18n/format_text.h"
#include "i18n/string_ids.h"
#include "provision/plan_status.h"

namespace tkr::cli {
namespace {

bool EndsWith(std::string_view text, std::string_view end) {
  if (text.size() < end.size()) return false;
  return std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// Far above any building's plan (a thousand locations take some 100 KB),
// far below what would exhaust memory.
constexpr std::size_t kMaxPlanBytes = 16u << 20;

}  // namespace

bool IsPlanName(std::string_view name) { return EndsWith(name, ".csv"); }

std::string JournalNameFor(const std::string& source, const std::string& chosen) {
  if (!chosen.empty()) return chosen;
  std::string stem = source;
  if (EndsWith(stem, ".csv") || EndsWith(stem, ".tkr")) stem.resize(stem.size() - 4);
  return stem + ".journal.csv";
}

Result<provision::Plan> ReadPlanFile(const std::string& name, const ReadingRules& rules) {
  const std::filesystem::path path = PathFromUtf8(name);
  std::string bytes;
  if (const FileError error = ReadWholeFile(path.native(), kMaxPlanBytes, bytes)) {
    return Failure{ExitCode::kFileFailed, Message(kStrCliFileCannotRead, {name, FileErrorText(error)}), {},
                   name};
  }
  const std::filesystem::path folder = path.parent_path();
  const provision::TkrLoader load = [&folder, &rules](const std::string& file, ConfigBlock& block) -> std::string {
    std::filesystem::path full = PathFromUtf8(file);
    if (full.is_relative()) full = folder / full;
    std::istringstream none;
    const auto u8 = full.u8string();
    const Result<ConfigBlock> loaded = LoadConfigFile(std::string(u8.begin(), u8.end()), none, rules);
    if (const auto* failure = std::get_if<Failure>(&loaded)) return failure->message;
    block = std::get<ConfigBlock>(loaded);
    return {};
  };
  return provision::ReadPlan(bytes, load);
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
  if (text.foreign) return Failure{ExitCode::kFileFailed, Message(kStrJournalForeign, {name, text.firstLine})};
  const UiLanguage language = tool.Language();
  for (std::size_t line : text.damagedLines) {
    tool.err() << "tkr20: " << FormatText(TextOf(language, kStrJournalLineDamaged), {name, std::to_string(line)})
               << '\n';
  }
  if (text.tornLastLine) tool.err() << "tkr20: " << FormatText(TextOf(language, kStrJournalTorn), {name}) << '\n';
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
