// tkr20 report PLAN.csv: the building report (a summary table, then one
// page per location) or a picture per location into a folder.
#pragma once

#include <string>

#include "cli/tool.h"
#include "config/file_cause.h"

namespace tkr::cli {

// The .tkr files the plan names are read as `report --strict` says; `json`
// prints what was written.
Outcome RunBuildingReport(Tool& tool, const std::string& plan, const std::string& output, const std::string& journal,
                          bool strict, bool json);

// "the report X cannot be written (cause); ..." (kFileFailed).
Failure ReportWriteFailure(const std::string& name, const FileError& error);

}  // namespace tkr::cli
