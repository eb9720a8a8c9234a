/*
 * Words the collected checks as text or as JSON. Both forms read the same Diagnosis, which the
 * caller fills through Checks() before asking for output. Print leaves the layout to DiagnosisText
 * and supplies the configuration lines through a callback, while Json builds one entry per check
 * and adds the devices or configuration found with it. Failure kinds become exit codes through
 * ExitCodeOf.
 */
#include "cli/output/doctor.h"

#include <sstream>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "cli/arguments.h"
#include "cli/output/bus_devices.h"
#include "cli/output/config_output.h"
#include "cli/output/config_view.h"
#include "cli/problem_failure.h"
#include "device/diagnosis_link.h"
#include "device/diagnosis_text.h"
#include "i18n/string_ids.h"

namespace tkr::cli {
namespace {

nlohmann::json JsonOf(const Fact::Value& value) {
  return std::visit(
      [](const auto& held) -> nlohmann::json {
        // The branch is chosen at compile time because std::monostate, a fact without a value, has
        // no conversion to JSON; it becomes null.
        if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::monostate>) {
          return nullptr;
        } else {
          return held;
        }
      },
      value);
}

// The lines below a check beside the bus's devices: a configuration as
// tkr20 read prints it.
std::vector<std::string> Details(const Check& check, UiLanguage language) {
  std::vector<std::string> lines;
  if (check.block) {
    // PrintConfig writes to a stream, so its output is caught in a string and cut into lines. A
    // line end at the close of the text adds no empty last line, as getline then finds nothing
    // more.
    std::ostringstream printed;
    PrintConfig(printed, ViewOf(*check.block), language);
    std::istringstream shown(printed.str());
    for (std::string line; std::getline(shown, line);) lines.push_back(line);
  }
  return lines;
}

// A check without devices or a block gets no such key at all, rather than a null one.
void AddFound(nlohmann::json& entry, const Check& check) {
  if (check.devices) entry["devices"] = BusDevicesJson(*check.devices);
  if (check.block) entry["configuration"] = ConfigJson(ViewOf(*check.block));
}

std::string_view StatusName(CheckStatus status) {
  switch (status) {
    case CheckStatus::kOk: return "ok";
    case CheckStatus::kWarning: return "warning";
    default: return "failure";
  }
}

}  // namespace

DoctorReport::DoctorReport(UiLanguage language) : language_(language), wording_(WordingOf(language)) {}

ExitCode DoctorReport::FirstFailure() const {
  // An empty optional means that no check failed; otherwise the kind decides the code.
  const std::optional<ProblemKind> failed = diagnosis_.FirstFailure();
  return failed ? ExitCodeOf(*failed) : ExitCode::kSuccess;
}

void DoctorReport::Print(std::ostream& out) const {
  out << DiagnosisText(diagnosis_, wording_, [this](const Check& check) { return Details(check, language_); });
}

nlohmann::json DoctorReport::Json() const {
  nlohmann::json entries = nlohmann::json::array();
  for (const Check& check : diagnosis_.Checks()) {
    nlohmann::json entry = nlohmann::json::object();
    for (const Fact& fact : check.facts) entry[fact.key] = JsonOf(fact.value);
    AddFound(entry, check);
    // Written after the facts, so a fact whose key is "check", "status" or "exitCode" cannot
    // replace the check's own value.
    entry["check"] = check.name;
    entry["status"] = StatusName(check.status);
    // The kind counts for a failed check alone; a warning carries kSuccess like a passed check.
    const ExitCode code = check.status == CheckStatus::kFailure ? ExitCodeOf(check.kind) : ExitCode::kSuccess;
    entry["exitCode"] = static_cast<int>(code);
    entries.push_back(entry);
  }
  return {{"schema", 1}, {"checks", entries}, {"exitCode", static_cast<int>(FirstFailure())}};
}

}  // namespace tkr::cli
