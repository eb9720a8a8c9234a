/*
 * Turns the checks held in diagnosis_ into tab-separated lines in the user's language or into a
 * JSON document whose keys and status names stay the same in every language. What a check has
 * beyond its own fields lies in extras_, keyed by the check's index, and both outputs look it up
 * by that index. A check must therefore be in diagnosis_ before its extra is filled in.
 */
#include "cli/doctor.h"

#include <string_view>
#include <type_traits>
#include <variant>

#include "cli/problem_failure.h"
#include "i18n/string_ids.h"

namespace tkr::cli {
namespace {

// A fact without a value becomes JSON null, so its key still appears in the entry.
nlohmann::json JsonOf(const Fact::Value& value) {
  return std::visit(
      [](const auto& held) -> nlohmann::json {
        if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::monostate>) {
          return nullptr;
        } else {
          return held;
        }
      },
      value);
}

std::string_view StatusName(CheckStatus status) {
  switch (status) {
    case CheckStatus::kOk: return "ok";
    case CheckStatus::kWarning: return "warning";
    default: return "failure";
  }
}

}  // namespace

DoctorReport::DoctorReport(UiLanguage language)
    : language_(language),
      wording_{[language](unsigned text) { return TextOf(language, text); },
               language == UiLanguage::German ? ',' : '.'} {}

std::string DoctorReport::Text(const Words& words) const { return Word(words, wording_); }

// Needs at least one check: the index is the count minus 1, so after the third check this is entry
// 2, created if it is not there yet.
DoctorExtra& DoctorReport::ExtraOfLatest() { return extras_[diagnosis_.Checks().size() - 1]; }

ExitCode DoctorReport::FirstFailure() const {
  const std::optional<ProblemKind> failed = diagnosis_.FirstFailure();
  return failed ? ExitCodeOf(*failed) : ExitCode::kSuccess;
}

void DoctorReport::Print(std::ostream& out) const {
  // Indexed by the numeric value of CheckStatus, so the order here must follow that enum.
  const unsigned words[] = {kStrDoctorOk, kStrDoctorWarning, kStrDoctorFailure};
  const std::vector<Check>& checks = diagnosis_.Checks();
  for (std::size_t place = 0; place < checks.size(); ++place) {
    out << TextOf(language_, words[static_cast<int>(checks[place].status)]) << '\t' << Text(checks[place].line)
        << '\n';
    if (const auto extra = extras_.find(place); extra != extras_.end()) {
      for (const std::string& line : extra->second.details) out << '\t' << line << '\n';
    }
  }
}

nlohmann::json DoctorReport::Json() const {
  nlohmann::json entries = nlohmann::json::array();
  const std::vector<Check>& checks = diagnosis_.Checks();
  for (std::size_t place = 0; place < checks.size(); ++place) {
    const Check& check = checks[place];
    nlohmann::json entry = nlohmann::json::object();
    for (const Fact& fact : check.facts) entry[fact.key] = JsonOf(fact.value);
    if (const auto extra = extras_.find(place); extra != extras_.end()) entry.update(extra->second.facts);
    // Set after the facts and the extra, so that a fact with one of these three keys cannot
    // replace them.
    entry["check"] = check.name;
    entry["status"] = StatusName(check.status);
    // A warning counts as success here; only a failure carries the code of its kind.
    entry["exitCode"] = static_cast<int>(check.status == CheckStatus::kFailure ? ExitCodeOf(check.kind)
                                                                                : ExitCode::kSuccess);
    entries.push_back(entry);
  }
  return {{"schema", 1}, {"checks", entries}, {"exitCode", static_cast<int>(FirstFailure())}};
}

}  // namespace tkr::cli
