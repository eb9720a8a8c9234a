#include "cli/doctor.h"

#include <algorithm>
#include <utility>

#include "i18n/format_text.h"

namespace tkr::cli {

std::string DoctorReport::Text(unsigned id, std::initializer_list<std::string_view> args) const {
  return FormatText(TextOf(language_, id), args);
}

DoctorCheck& DoctorReport::Add(DoctorCheck check) {
  checks_.push_back(std::move(check));
  return checks_.back();
}

DoctorCheck& DoctorReport::Ok(std::string check, std::string text, nlohmann::json facts) {
  return Add({std::move(check), CheckStatus::kOk, ExitCode::kSuccess, std::move(text), {}, std::move(facts)});
}

DoctorCheck& DoctorReport::Warn(std::string check, std::string text, nlohmann::json facts) {
  return Add({std::move(check), CheckStatus::kWarning, ExitCode::kSuccess, std::move(text), {}, std::move(facts)});
}

DoctorCheck& DoctorReport::Fail(std::string check, ExitCode code, std::string text, nlohmann::json facts) {
  return Add({std::move(check), CheckStatus::kFailure, code, std::move(text), {}, std::move(facts)});
}

ExitCode DoctorReport::FirstFailure() const {
  const auto failed = std::find_if(checks_.begin(), checks_.end(),
                                   [](const DoctorCheck& check) { return check.status == CheckStatus::kFailure; });
  return failed == checks_.end() ? ExitCode::kSuccess : failed->code;
}

}  // namespace tkr::cli
