/*
 * Joins each plan row with its journalled state and fills one report entry per row, in the order
 * StatusOf delivers them. The summary cells and the row's own page are filled together, so both
 * describe the same row.
 */
#include "report/building_locations.h"

#include "i18n/string_ids.h"
#include "provision/plan_status.h"

namespace tkr {

std::vector<BuildingLocation> BuildingLocationsOf(const provision::Plan& plan, const provision::JournalText& journal,
                                                  UiLanguage language, const std::string& createdAt,
                                                  const ConfigurationWords& configurationOf) {
  std::vector<BuildingLocation> locations;
  for (const auto& [rowOf, state, last] : provision::StatusOf(plan, journal).rows) {
    const provision::PlanRow& row = *rowOf;
    BuildingLocation location;
    location.configuration = configurationOf(row);
    location.state = TextWith(language, provision::StateMessage(state));
    // `last` is null for a row without an attempt; the time then stays empty.
    location.time = last != nullptr ? last->time : std::string();
    location.verified = state == provision::LocationState::kDone;
    location.page.block = row.block;
    location.page.language = language;
    location.page.title = row.location;
    // A row without a file shows the general word for settings as its source.
    location.page.source = row.file.empty() ? std::string(TextOf(language, kStrSettingsWord)) : row.file;
    location.page.createdAt = createdAt;
    locations.push_back(std::move(location));
  }
  return locations;
}

}  // namespace tkr
