#include "report/report_file.h"

#include <cstdint>
#include <span>

#include "config/file_access.h"
#include "report/switch_picture.h"

namespace tkr {

std::optional<ReportFormat> ReportFormatOf(const std::filesystem::path& path) {
  // The native form: converting a wide name to narrow text could fail.
  const std::filesystem::path wide = path.extension();
  std::string extension;
  for (const auto c : wide.native()) {
    const auto unit = static_cast<std::uint32_t>(c);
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
