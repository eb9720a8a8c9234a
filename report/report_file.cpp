/*
 * Derives a report format from a file name, builds the report as one string and saves it. The
 * caller passes the format on, so BuildReport and SaveReport do not look at the extension
 * themselves.
 */
#include "report/report_file.h"

#include <cstdint>
#include <span>

#include "config/file_access.h"
#include "report/switch_picture.h"

namespace tkr {

std::optional<ReportFormat> ReportFormatOf(const FilePath& path) {
  // The extension of the last name of the path; a name that starts with its
  // only dot has none.
  constexpr FilePath::value_type kSeparators[] = {'/', '\\', 0};
  // The search takes a terminated string, hence the 0 at the end of kSeparators.
  const std::size_t separator = path.find_last_of(kSeparators);
  const std::size_t nameStart = separator == FilePath::npos ? 0 : separator + 1;
  const std::size_t dot = path.rfind(FilePath::value_type('.'));
  // In "a.b/c" the dot at 1 lies before the name's start at 4, and in "x/.svg" both are 2; neither
  // has an extension.
  if (dot == FilePath::npos || dot <= nameStart) return std::nullopt;
  std::string extension;
  for (std::size_t i = dot; i < path.size(); ++i) {
    const auto unit = static_cast<std::uint32_t>(path[i]);
    // Folds ASCII letters only, whatever the locale. A unit beyond ASCII becomes '?', which
    // matches no known extension.
    if (unit >= 'A' && unit <= 'Z') {
      extension += static_cast<char>(unit - 'A' + 'a');
    } else {
      extension += unit < 0x80 ? static_cast<char>(unit) : '?';
    }
  }
  if (extension == ".svg") return ReportFormat::kSvg;
  if (extension == ".html" || extension == ".htm") return ReportFormat::kHtml;
  return std::nullopt;
}

std::string BuildReport(ReportFormat format, const ReportInput& input) {
  if (format == ReportFormat::kSvg) return SwitchPictureDocument(input.block, input.language, input.source);
  return ReportPageHtml(input);
}

FileError SaveReport(const FilePath& path, ReportFormat format, const ReportInput& input) {
  const std::string text = BuildReport(format, input);
  return ReplaceWholeFile(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace tkr
