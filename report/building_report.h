// The report of a building's commissioning: a summary table of every
// location (its configuration, state, time and whether it was verified),
// then the configuration page of each location with the location as its
// title, one printed page each.
#pragma once

#include <string>
#include <vector>

#include "report/report_page.h"

namespace tkr {

struct BuildingLocation {
  std::string configuration;  // one line, e.g. the file's name
  std::string state;          // in the report's language
  std::string time;           // of the last attempt; empty without one
  bool verified = false;
  ReportInput page;           // page.title: the location
};

struct BuildingReportInput {
  UiLanguage language = UiLanguage::German;
  std::string plan;       // the plan's file name, for the summary's facts
  std::string createdAt;  // ReportTimestamp(...)
  std::vector<BuildingLocation> locations;
};

std::string BuildingReportHtml(const BuildingReportInput& input);

}  // namespace tkr
