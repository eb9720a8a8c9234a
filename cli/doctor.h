// tkr20 doctor's report: the core's checks (device/diagnosis.h) worded in the
// console's language, with what only the console shows beside a check: the
// lines indented below it (the bus, a configuration) and the facts for
// --json that the core does not hold (the configuration as JSON).
#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/exit_code.h"
#include "device/diagnosis.h"
#include "i18n/text_table.h"

namespace tkr::cli {

struct DoctorExtra {
  std::vector<std::string> details;
  nlohmann::json facts = nlohmann::json::object();
};

class DoctorReport {
 public:
  explicit DoctorReport(UiLanguage language);

  Diagnosis& Checks() { return diagnosis_; }
  UiLanguage Language() const { return language_; }
  std::string Text(const Words& words) const;
  // What the console shows beside the check added last.
  DoctorExtra& ExtraOfLatest();

  // The code of the first failing check; kSuccess when none failed.
  ExitCode FirstFailure() const;
  void Print(std::ostream& out) const;
  nlohmann::json Json() const;

 private:
  UiLanguage language_;
  Wording wording_;
  Diagnosis diagnosis_;
  std::map<std::size_t, DoctorExtra> extras_;  // by the check's place
};

}  // namespace tkr::cli
