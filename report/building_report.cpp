/*
 * Builds the building report as one HTML document: a heading with the plan's facts, the summary
 * table, then a section for each location. Plain text passes through Element, which escapes it,
 * while page bodies from ReportPageBody are inserted as finished markup. The styles for page
 * breaks and page numbers are joined and handed to ReportDocument along with the body.
 */
#include "report/building_report.h"

#include <array>

#include "i18n/string_ids.h"
#include "i18n/text_id.h"
#include "report/xml_text.h"

namespace tkr {
namespace {

// Each location's page starts a printed page of its own. The summary runs on
// from the title over as many pages as it needs, its headings repeated, a
// row never split (a table kept whole would leave page 1 with the title alone).
constexpr std::string_view kBuildingStyle = R"(
section.location { break-before: page; page-break-before: always; }
table.summary { width: 100%; font-size: 13px; break-inside: auto; page-break-inside: auto; }
table.summary thead { display: table-header-group; }
table.summary tr { break-inside: avoid; page-break-inside: avoid; }
table.summary th, table.summary td { border: 1px solid #C0C0C0; padding: 4px 8px; text-align: left; vertical-align: top; }
table.summary thead th { background: #E3F1F0; }
)";

// "Seite 2 von 9" at the foot of every printed page.
std::string PageNumberStyle(UiLanguage language) {
  // The inserted pieces close the CSS string, call the counter and open the string again. The
  // German text thus becomes "Seite " counter(page) " von " counter(pages) "", with the outermost
  // quotes supplied by the return below.
  const std::string text = TextWith(language, kStrReportPageOf, {"\" counter(page) \"", "\" counter(pages) \""});
  return "@page { @bottom-right { content: \"" + text +
         "\"; font: 10px \"Liberation Sans\", Arial, Helvetica, sans-serif; color: #5F5F5F; } }\n";
}

std::string Text(UiLanguage language, unsigned id) { return std::string(TextOf(language, id)); }

// Only `text` is escaped; `tag` goes in as it is and must be a bare element name. Passing markup
// as `text` would make it show up literally on the page.
std::string Element(std::string_view tag, std::string_view text) {
  std::string element("<");
  element += tag;
  element += '>';
  element += XmlEscape(text);
  element += "</";
  element += tag;
  element += '>';
  return element;
}

std::string SummaryTable(const BuildingReportInput& input) {
  const UiLanguage language = input.language;
  // The order has to match that of the cells built for each location below, since nothing else
  // ties a heading to its column.
  constexpr std::array<unsigned, 5> kHeadings = {kStrColumnLocation, kStrColumnConfiguration, kStrColumnState,
                                                 kStrColumnTime, kStrColumnVerified};
  std::string out = "<table class=\"summary\">\n<thead><tr>";
  for (unsigned heading : kHeadings) out += Element("th", Text(language, heading));
  out += "</tr></thead>\n<tbody>\n";
  for (const BuildingLocation& location : input.locations) {
    // The escaped bytes are an en dash in UTF-8, which fills the time cell of a location that has
    // no attempt yet.
    out += "<tr>" + Element("td", location.page.title) + Element("td", location.configuration) +
           Element("td", location.state) + Element("td", location.time.empty() ? "\xE2\x80\x93" : location.time) +
           Element("td", Text(language, location.verified ? kStrYes : kStrNo)) + "</tr>\n";
  }
  return out + "</tbody>\n</table>\n";
}

}  // namespace

// The summary and the sections walk the same list, so the pages follow in the order of the table
// rows. With no locations, the table keeps its headings and has an empty body.
std::string BuildingReportHtml(const BuildingReportInput& input) {
  const UiLanguage language = input.language;
  const std::string title = Text(language, kStrBuildingTitle);
  std::string body = Element("h1", title) + "\n<table class=\"facts\">\n<tr>" +
                     Element("th", Text(language, kStrReportSource)) + Element("td", input.plan) + "</tr>\n<tr>" +
                     Element("th", Text(language, kStrReportDate)) + Element("td", input.createdAt) + "</tr>\n</table>\n";
  body += SummaryTable(input);
  for (const BuildingLocation& location : input.locations) {
    // Wrapped in the class that kBuildingStyle breaks pages on; without it the location would not
    // start on a new printed page.
    body += "<section class=\"location\">\n" + ReportPageBody(location.page) + "</section>\n";
  }
  return ReportDocument(language, title, body, std::string(kBuildingStyle) + PageNumberStyle(language));
}

}  // namespace tkr
