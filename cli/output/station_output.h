// What the operator sees of the station and of a single provisioning or
// audit: one line per switch (location, result, time taken, and after a
// failure what to do), the waiting state, in the user's language; or with
// --json one JSON object per event (JSON Lines), language-free.
#pragma once

#include "cli/tool.h"
#include "provision/station.h"

namespace tkr::cli {

class StationOutput {
 public:
  StationOutput(Tool& tool, bool json) : tool_(tool), json_(json), language_(tool.Language()) {}

  void Show(const provision::StationEvent& event);

 private:
  void ShowText(const provision::StationEvent& event);
  void ShowJson(const provision::StationEvent& event);

  Tool& tool_;
  bool json_;
  UiLanguage language_;
};

// The name of a step, in the user's language.
std::string StepText(UiLanguage language, provision::Step step);

// "written and verified", "failed (verify)", ... in the user's language.
std::string ResultText(UiLanguage language, const provision::Attempt& attempt);

// What to do after a failed attempt, in the user's language.
std::string AdviceText(UiLanguage language, const provision::Attempt& attempt);

// The exit code of an attempt: 0 done, 5 no switch or another type, 6 the
// device failed at a step, 7 the verification found other bytes.
ExitCode ExitCodeOf(const provision::Attempt& attempt);

}  // namespace tkr::cli
