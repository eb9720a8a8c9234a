// tkr20 doctor's report: the core's checks (device/diagnosis.h) worded in the
// console's language, with the bus and a switch's configuration indented
// below the check that found them, or as JSON.
#pragma once

#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "cli/exit_code.h"
#include "device/diagnosis.h"
#include "i18n/text_table.h"

namespace tkr::cli {

class DoctorReport {
 public:
  explicit DoctorReport(UiLanguage language);

  Diagnosis& Checks() { return diagnosis_; }

  // The code of the first failing check; kSuccess when none failed.
  ExitCode FirstFailure() const;
  void Print(std::ostream& out) const;
  nlohmann::json Json() const;

 private:
  UiLanguage language_;
  Wording wording_;
  Diagnosis diagnosis_;
};

}  // namespace tkr::cli
