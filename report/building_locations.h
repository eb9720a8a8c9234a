// The building report's locations from a plan and its journal: each row's
// state, last time, whether it was verified and its page, as every front end
// that writes the report takes them. How a row's configuration reads in the
// summary table is the front end's (its own words for a configuration).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "provision/journal.h"
#include "provision/plan.h"
#include "report/building_report.h"

namespace tkr {

using ConfigurationWords = std::function<std::string(const provision::PlanRow& row)>;

std::vector<BuildingLocation> BuildingLocationsOf(const provision::Plan& plan, const provision::JournalText& journal,
                                                  UiLanguage language, const std::string& createdAt,
                                                  const ConfigurationWords& configurationOf);

}  // namespace tkr
