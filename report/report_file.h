// Writing a report: the format follows the file's extension.
#pragma once

#include <optional>
#include <string>

#include "config/file_cause.h"
#include "config/file_path.h"
#include "report/report_page.h"

namespace tkr {

enum class ReportFormat { kSvg, kHtml };

// ".svg" gives the picture, ".html" or ".htm" the page (any letter case);
// every other extension nothing.
std::optional<ReportFormat> ReportFormatOf(const FilePath& path);

std::string BuildReport(ReportFormat format, const ReportInput& input);

// Replaces `path` only once the whole report is written; on failure a file
// already there is left as it was.
FileError SaveReport(const FilePath& path, ReportFormat format, const ReportInput& input);

}  // namespace tkr
