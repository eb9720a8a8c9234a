// The printable configuration report: one self-contained HTML page with the
// picture inline, a table of the four key sides, the source, the date, the
// program version and the raw block, fitting one A4 page.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

#include "block/config_block.h"
#include "i18n/text_table.h"
#include "tkr_version.h"

namespace tkr {

struct ReportInput {
  ConfigBlock block{};                            // key-side order
  UiLanguage language = UiLanguage::German;
  std::string source;                             // UTF-8: a file's path, or DeviceSource(...)
  std::string createdAt;                          // ReportTimestamp(...)
  std::string programVersion = TKR_VERSION_STRING;
  std::string title;                              // UTF-8; empty: the report's own title
};

std::string ReportPageHtml(const ReportInput& input);
// The page without its document around it, for a report of several pages.
std::string ReportPageBody(const ReportInput& input);
// The page's document around `body`: head, style (with `extraStyle`) and body.
std::string ReportDocument(UiLanguage language, const std::string& title, const std::string& body,
                           std::string_view extraStyle = {});

// "Wandtaster an I2C-Adresse 0x40, USB-Dongle 0x1503": the switch's address
// and the dongle's product ID.
std::string DeviceSource(UiLanguage language, std::uint8_t switchAddress, std::uint32_t dongleProductId);

// Local date and time with its offset from UTC, as "2026-12-16 07:05 UTC+02:00".
std::string ReportTimestamp(std::time_t when);

// The 33 bytes as upper-case hex pairs separated by blanks.
std::string HexBytes(const ConfigBlock& block);

}  // namespace tkr
