// tkr20 doctor's checks as data: each says ok, warning or failure in one
// line for a person (what to do on anything but ok), with language-free
// facts for --json. The platform's own checks (doctor_linux.cpp,
// doctor_win.cpp) come first, then those through the kit.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/exit_code.h"
#include "i18n/text_table.h"

namespace tkr::cli {

enum class CheckStatus { kOk, kWarning, kFailure };

struct DoctorCheck {
  std::string check;   // its name in the JSON: "driver", "usb", "node", "access", ...
  CheckStatus status = CheckStatus::kOk;
  ExitCode code = ExitCode::kSuccess;  // of a failure
  std::string text;                    // the line for a person
  std::vector<std::string> details;    // lines shown indented below it
  nlohmann::json facts = nlohmann::json::object();
};

class DoctorReport {
 public:
  explicit DoctorReport(UiLanguage language) : language_(language) {}

  UiLanguage Language() const { return language_; }
  // The text `id` filled with `args`, in the report's language.
  std::string Text(unsigned id, std::initializer_list<std::string_view> args = {}) const;

  DoctorCheck& Ok(std::string check, std::string text, nlohmann::json facts = nlohmann::json::object());
  DoctorCheck& Warn(std::string check, std::string text, nlohmann::json facts = nlohmann::json::object());
  DoctorCheck& Fail(std::string check, ExitCode code, std::string text,
                    nlohmann::json facts = nlohmann::json::object());

  const std::vector<DoctorCheck>& Checks() const { return checks_; }
  // The code of the first failing check; kSuccess when none failed.
  ExitCode FirstFailure() const;

 private:
  DoctorCheck& Add(DoctorCheck check);

  UiLanguage language_;
  std::vector<DoctorCheck> checks_;
};

class Tool;

// The checks of this platform that need no kit: the library on Windows; the
// driver, the dongles in sysfs, their nodes and access on Linux. Returns
// false when the checks through the kit cannot succeed (nothing to open).
bool PlatformChecks(DoctorReport& report, Tool& tool);

// Once the platform's own kit opened a dongle: how many dongles that kit
// sees, and their product IDs (Windows; on Linux the USB checks listed each).
void AttachedDonglesCheck(DoctorReport& report);

}  // namespace tkr::cli
