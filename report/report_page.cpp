/*
 * Turns one ReportInput into HTML. ReportPageHtml builds the content with ReportPageBody and
 * passes it to ReportDocument, which adds the head and the style; a report of several pages can
 * join bodies and wrap them once. Plain text becomes markup through Cell or a direct XmlEscape
 * call, while finished markup such as the picture is inserted as it is. The functions here keep no
 * state between calls; the source and date strings are made beforehand, for instance with
 * DeviceSource and ReportTimestamp, and travel in the input.
 */
#include "report/report_page.h"

#include <array>
#include <cstdio>

#include "config/block_encoding.h"
#include "i18n/text_id.h"
#include "i18n/string_ids.h"
#include "report/side_texts.h"
#include "report/switch_geometry.h"
#include "report/switch_picture.h"
#include "report/xml_text.h"

namespace tkr {

namespace {

// Screen and print alike; one A4 page with the picture scaled to the width
// (a one-rocker picture to its share of it, see PictureDiv).
constexpr std::string_view kStyle = R"(
body { font-family: "Liberation Sans", Arial, Helvetica, sans-serif; color: #1A1A1A; margin: 24px auto; max-width: 980px; padding: 0 16px; }
h1 { font-size: 22px; color: #008985; margin: 0 0 10px; }
table { border-collapse: collapse; }
table.facts { font-size: 13px; margin: 0 0 14px; width: 100%; table-layout: fixed; }
table.facts th { text-align: left; font-weight: normal; color: #5F5F5F; padding: 1px 14px 1px 0; width: 6.5em; vertical-align: top; }
table.facts td { padding: 1px 0; overflow-wrap: anywhere; }
div.picture { margin: 0 0 14px; }
div.picture svg { display: block; width: 100%; height: auto; }
table.sides { width: 100%; font-size: 13px; }
table.sides th, table.sides td { border: 1px solid #C0C0C0; padding: 5px 8px; text-align: left; vertical-align: top; }
table.sides thead th { background: #E3F1F0; }
table.sides td.note { color: #5F5F5F; font-style: italic; }
p.raw { margin: 14px 0 0; font-size: 11px; color: #5F5F5F; }
p.raw code { font-family: "Liberation Mono", "Courier New", monospace; color: #1A1A1A; word-spacing: 2px; }
@page { size: A4 portrait; margin: 14mm; }
@media print {
  body { margin: 0; max-width: none; padding: 0; }
  div.picture, table, p.raw { break-inside: avoid; page-break-inside: avoid; }
}
)";

std::string Text(UiLanguage language, unsigned id) { return std::string(TextOf(language, id)); }

// Only `text` is escaped. `tag` and `attributes` go in raw, so they must be fixed markup, and
// `attributes` needs its own leading blank because it follows the tag name directly.
std::string Cell(std::string_view tag, std::string_view text, std::string_view attributes = {}) {
  // Appended piece by piece: GCC 12 misreads "<" + std::string as an overlapping copy.
  std::string cell("<");
  cell += tag;
  cell += attributes;
  cell += '>';
  cell += XmlEscape(text);
  cell += "</";
  cell += tag;
  cell += '>';
  return cell;
}

// Takes plain text for both cells: text that is already escaped would be escaped a second time by
// Cell.
std::string FactRow(std::string_view label, std::string_view value) {
  return "<tr>" + Cell("th", label) + Cell("td", value) + "</tr>\n";
}

std::string SideRow(const SideTexts& side) {
  std::string row = "<tr>" + Cell("th", side.heading);
  // Both branches fill three columns after the heading, with three cells or with one spanning
  // three, so that every row matches the four columns of the table's head.
  if (side.state == SideState::kOwn) {
    row += Cell("td", side.mode) + Cell("td", side.setting.empty() ? "\xE2\x80\x93" : side.setting) +
           Cell("td", side.devices);
  } else {
    row += Cell("td", side.note, " class=\"note\" colspan=\"3\"");
  }
  return row + "</tr>\n";
}

std::string SideTable(const ReportInput& input) {
  const UiLanguage language = input.language;
  // The order side, mode, setting, devices must stay the same as the order of the cells in
  // SideRow.
  std::string out = "<table class=\"sides\">\n<thead><tr>" + Cell("th", Text(language, kStrReportKeySide)) +
                    Cell("th", WithoutColon(TextOf(language, kStrModeLabel))) +
                    Cell("th", Text(language, kStrReportSetting)) + Cell("th", Text(language, kStrDevicesLabel)) +
                    "</tr></thead>\n<tbody>\n";
  for (KeySide side : kKeySides) out += SideRow(DescribeSide(input.block, side, language));
  return out + "</tbody>\n</table>\n";
}

}  // namespace

// `title` is plain text and is escaped here, but `body` and `extraStyle` are inserted unchanged
// and must already be valid HTML and CSS.
std::string ReportDocument(UiLanguage language, const std::string& title, const std::string& body,
                           std::string_view extraStyle) {
  std::string out = "<!DOCTYPE html>\n<html lang=\"";
  out += language == UiLanguage::German ? "de" : "en";
  // `extraStyle` comes after kStyle, so its rules win over equally specific ones there.
  out += "\">\n<head>\n<meta charset=\"utf-8\"/>\n<title>" + XmlEscape(title + " \xE2\x80\x93 TKR20") +
         "</title>\n<style>" + std::string(kStyle) + std::string(extraStyle) + "</style>\n</head>\n<body>\n";
  return out + body + "</body>\n</html>\n";
}

namespace {

// Every picture at one scale: the two-rocker front fills the column, and a
// one-rocker front its share of it, rather than being stretched to the width.
std::string PictureDiv(const ReportInput& input) {
  // A one-rocker picture is 650 units wide against 980, which gives "width: 66.33%"; a two-rocker
  // picture gets no style attribute and keeps the full width.
  const int width = picture::Width(HasOneRocker(input.block));
  std::string style;
  if (width < picture::kWidthTwoRockers) {
    char share[48];
    std::snprintf(share, sizeof share, " style=\"width: %.2f%%\"", 100.0 * width / picture::kWidthTwoRockers);
    style = share;
  }
  return "<div class=\"picture\"" + style + ">\n" + SwitchPictureElement(input.block, input.language, input.source) +
         "</div>\n";
}

}  // namespace

std::string ReportPageBody(const ReportInput& input) {
  const UiLanguage language = input.language;
  // ReportPageHtml makes the same choice for an empty title; change both together, or the heading
  // and the document's title will differ.
  std::string out = Cell("h1", input.title.empty() ? Text(language, kStrReportTitle) : input.title) + "\n";
  out += "<table class=\"facts\">\n";
  out += FactRow(Text(language, kStrReportSource), input.source);
  out += FactRow(Text(language, kStrReportDate), input.createdAt);
  out += FactRow(Text(language, kStrReportVersion), Text(language, kStrWindowTitle) + " " + input.programVersion);
  out += "</table>\n" + PictureDiv(input);
  out += SideTable(input);
  // HexBytes yields only hex digits and blanks, so its result needs no escaping; the blanks also
  // let the long line wrap.
  out += "<p class=\"raw\">" + XmlEscape(Text(language, kStrReportRawBytes)) + ":<br/>\n<code>" +
         HexBytes(input.block) + "</code></p>\n";
  return out;
}

std::string ReportPageHtml(const ReportInput& input) {
  return ReportDocument(input.language, input.title.empty() ? Text(input.language, kStrReportTitle) : input.title,
                        ReportPageBody(input));
}

std::string DeviceSource(UiLanguage language, std::uint8_t switchAddress, std::uint32_t dongleProductId) {
  char address[8];
  char product[16];
  // The widths are minimums: an address takes at most "0xFF", while a product ID above 0xFFFF
  // grows to as many as eight digits, which `product` still holds.
  std::snprintf(address, sizeof address, "0x%02X", switchAddress);
  std::snprintf(product, sizeof product, "0x%04X", static_cast<unsigned>(dongleProductId));
  return TextWith(language, kStrReportSourceDevice, {address, product});
}

namespace {

// Minutes east of Greenwich: `local` and `utc` are one moment, at most a day
// apart, so the day of the year tells the day, across a new year too.
int OffsetMinutes(const std::tm& local, const std::tm& utc) {
  int days = local.tm_yday - utc.tm_yday;
  // Across a new year the difference in tm_yday is useless. Local 1 January 00:30 against UTC 31
  // December 23:30 gives 0 - 364, replaced by 1, and then (24 + 0 - 23) * 60 + 30 - 30 = 60
  // minutes.
  if (local.tm_year != utc.tm_year) days = local.tm_year > utc.tm_year ? 1 : -1;
  return (days * 24 + local.tm_hour - utc.tm_hour) * 60 + local.tm_min - utc.tm_min;
}

// "UTC", "UTC+01:00", "UTC-05:30": the same in every language, and beside
// the journal's UTC times it says how far apart they are.
std::string ZoneText(int minutesEast) {
  if (minutesEast == 0) return "UTC";
  // The sign is taken off before dividing, since / and % would both give negative parts: -330
  // becomes 330, then 5 and 30, printed as "UTC-05:30".
  const int minutes = minutesEast < 0 ? -minutesEast : minutesEast;
  char text[16];
  std::snprintf(text, sizeof text, "UTC%c%02d:%02d", minutesEast < 0 ? '-' : '+', minutes / 60, minutes % 60);
  return text;
}

}  // namespace

// Both broken-down times come from the same `when`, as OffsetMinutes requires, so the offset is
// the one in force at that moment, daylight saving included.
std::string ReportTimestamp(std::time_t when) {
  std::tm local{};
  std::tm utc{};
#ifdef _WIN32
  // The Windows functions take the result first, the POSIX ones below take it last. Both fill the
  // caller's struct, so the second call cannot overwrite the first result.
  localtime_s(&local, &when);
  gmtime_s(&utc, &when);
#else
  localtime_r(&when, &local);
  gmtime_r(&when, &utc);
#endif
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return std::string(text) + " " + ZoneText(OffsetMinutes(local, utc));
}

std::string HexBytes(const ConfigBlock& block) {
  std::string out;
  for (std::size_t i = 0; i < block.size(); ++i) {
    char pair[4];
    std::snprintf(pair, sizeof pair, "%02X", block[i]);
    // The blank goes before each pair but the first, so none trails at the end.
    if (i > 0) out += ' ';
    out += pair;
  }
  return out;
}

}  // namespace tkr
