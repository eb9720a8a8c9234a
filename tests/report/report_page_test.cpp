/*
 * Builds the report page from fixed inputs and checks it from outside, with an XML and HTML
 * parser, a PDF printer and plain text searches. Input supplies the common starting point, and a
 * test changes only the field it is about. The external tools read files, so a page is first
 * written to a temporary folder that must outlive the tool's run. The last part checks the time
 * stamp, for which ScopedTimeZone switches the zone of the whole process.
 */
#include "report/report_page.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <regex>
#include <sstream>

#include "tests/report/report_tools.h"

namespace tkr::test {
namespace {

using namespace testing_report;

// The default source holds an umlaut, an ampersand and angle brackets, so each page built from it
// also tests the escaping. Date and version are fixed so that the expected rows can be written out
// in full.
ReportInput Input(UiLanguage language, std::string source = "C:\\Anlagen\\B\xC3\xBCro & <Flur>.tkr") {
  ReportInput input;
  input.block = DefaultBlock();
  input.language = language;
  input.source = std::move(source);
  input.createdAt = "2026-12-16 07:05";
  input.programVersion = "9.8.7";
  return input;
}

// The options are taken by value because the program goes in front of them and the file behind
// them. The folder is removed on return, by which time the tool has finished and its output is
// held in the result.
CommandResult Xmllint(const std::string& html, std::vector<std::string> options) {
  TempFolder folder;
  const auto path = folder.path() / "report.html";
  WriteText(path, html);
  options.insert(options.begin(), TKR_XMLLINT);
  options.push_back(path.string());
  return RunTool(options);
}

// The HTML parser knows no SVG; it names every SVG element it meets. Anything
// else it says is a real fault.
std::vector<std::string> HtmlParserComplaints(const std::string& output) {
  static const std::regex svgTag("HTML parser error : Tag (svg|title|rect|text|line|circle|polygon) invalid");
  std::vector<std::string> complaints;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    // The parser also prints the offending source line and a marker under it; only lines with the
    // word "error" carry a message.
    if (line.find("error") == std::string::npos) continue;
    if (!std::regex_search(line, svgTag)) complaints.push_back(line);
  }
  return complaints;
}

TEST(ReportPage, ParsesAsHtmlAndAsXml) {
  for (UiLanguage language : {UiLanguage::German, UiLanguage::English}) {
    const std::string html = ReportPageHtml(Input(language));
    const CommandResult asHtml = Xmllint(html, {"--html", "--noout"});
    EXPECT_EQ(0, asHtml.exitCode) << asHtml.output;
    EXPECT_TRUE(HtmlParserComplaints(asHtml.output).empty()) << asHtml.output;
    const CommandResult asXml = Xmllint(html, {"--noout"});
    EXPECT_EQ(0, asXml.exitCode) << asXml.output;
  }
}

TEST(ReportPage, HoldsNoExternalReference) {
  // The source is a web address on purpose: it must appear as text and never become a link.
  const std::string html = ReportPageHtml(Input(UiLanguage::German, "https://example.com/x.tkr"));
  // Every attribute that can load something, read by a real parser.
  const CommandResult references =
      Xmllint(html, {"--html", "--xpath", "//@href | //@src | //@srcset | //@data | //@action | //@poster | "
                                          "//link | //script | //img | //iframe | //object | //embed | //base",
                     "--nowarning"});
  EXPECT_EQ(10, references.exitCode) << "xmllint's code for an empty result\n" << references.output;
  EXPECT_NE(std::string::npos, references.output.find("XPath set is empty")) << references.output;
  // The query above sees elements and attributes only. This search also covers what a style sheet
  // can load, through url( or @import.
  for (std::string_view banned : {"url(", "@import", "<link", "<script", "src=", "href="}) {
    EXPECT_EQ(std::string::npos, html.find(banned)) << banned;
  }
  // The only web addresses: the SVG namespace, and the source named as text.
  std::size_t count = 0;
  for (std::size_t at = html.find("://"); at != std::string::npos; at = html.find("://", at + 1)) ++count;
  EXPECT_EQ(3u, count) << "namespace, the source in the facts table and in the picture";
}

TEST(ReportPage, HoldsPictureTableRawBytesSourceDateAndVersion) {
  const std::string html = ReportPageHtml(Input(UiLanguage::German));
  const std::string_view expected[] = {
      "<html lang=\"de\">",
      "<meta charset=\"utf-8\"/>",
      "<h1>Konfigurationsbericht</h1>",
      "<tr><th>Quelle</th><td>C:\\Anlagen\\B\xC3\xBCro &amp; &lt;Flur&gt;.tkr</td></tr>",
      "<tr><th>Datum</th><td>2026-12-16 07:05</td></tr>",
      "<tr><th>Programm</th><td>TKR20 Konfigurator 9.8.7</td></tr>",
      "<div class=\"picture\">\n<svg xmlns=\"http://www.w3.org/2000/svg\"",
      "<th>Tastenseite</th><th>Modus</th><th>Szene / Dimmwert</th><th>Ger\xC3\xA4te</th>",
      "<tr><th>Tastwippe 1 - A</th><td>DIMMEN 2-Tast-Bedienung</td><td>\xE2\x80\x93</td><td>Alle</td></tr>",
      "<tr><th>Tastwippe 1 - B</th><td class=\"note\" colspan=\"3\">folgt Seite A</td></tr>",
      "<tr><th>Tastwippe 2 - A</th><td>SZENE aufrufen</td><td>Gehe zu 3</td><td>Gruppe 2</td></tr>",
      "<tr><th>Tastwippe 2 - B</th><td>Fester Dimmwert</td><td>50 %</td><td>Einzeln 5</td></tr>",
      "Rohdaten f\xC3\xBCr den Support (33 Bytes, hexadezimal):",
      "<code>00 00 00 34 7E 00 00 00 00 00 00 00 00 00 00 00 00 FF FF 85 0A 00 00 00 00 00 00 00 00 00 00 00 "
      "00</code>",
      "@page { size: A4 portrait; margin: 14mm; }",
  };
  for (std::string_view text : expected) EXPECT_NE(std::string::npos, html.find(text)) << text << "\n" << html;
  EXPECT_EQ(std::string::npos, html.find("<?xml")) << "the picture goes in without its XML declaration";
}

TEST(ReportPage, EnglishPageAndASwitchAsSource) {
  ReportInput input = Input(UiLanguage::English, DeviceSource(UiLanguage::English, 0x40, 0x1503));
  // Only the rocker byte differs from the default block. It makes both sides of rocker 2 read "not
  // in use", and the raw bytes now begin with 01 instead of 00, while the bytes after it are still
  // printed as they are.
  input.block[kRockerByteIndex] = 1;
  const std::string html = ReportPageHtml(input);
  const std::string_view expected[] = {
      "<html lang=\"en\">",
      "<h1>Configuration report</h1>",
      "<tr><th>Source</th><td>Wall switch at I2C address 0x40, USB dongle 0x1503</td></tr>",
      "<tr><th>Date</th><td>",
      "<th>Key side</th><th>Mode</th><th>Scene / dim value</th><th>Devices</th>",
      "<tr><th>Rocker 2 - A</th><td class=\"note\" colspan=\"3\">not in use</td></tr>",
      "<tr><th>Rocker 2 - B</th><td class=\"note\" colspan=\"3\">not in use</td></tr>",
      "Raw data for support (33 bytes, hexadecimal):",
      "<code>01 00 00 34",
  };
  for (std::string_view text : expected) EXPECT_NE(std::string::npos, html.find(text)) << text;
  EXPECT_EQ("Wandtaster an I2C-Adresse 0xFE, USB-Dongle 0x158A", DeviceSource(UiLanguage::German, 0xFE, 0x158A));
}

// Printed, the page is one A4 page, also with the longest texts it can hold:
// four sides of their own with every line, and a long path as the source.
TEST(ReportPage, PrintsOnOneA4Page) {
  // A run of 300 letters has no space to break at, so the page must break inside the word or the
  // text would run out of its column.
  ReportInput input = Input(UiLanguage::German, "C:\\" + std::string(300, 'x') + "\\Halle 3.tkr");
  input.block = MakeBlock(0, {0x9F, 0x7F, 0x8E, 0x0A}, {0xF5, 0x34, 0xFB, 0x7E});
  TempFolder folder;
  const auto html = folder.path() / "report.html";
  const auto pdf = folder.path() / "report.pdf";
  WriteText(html, ReportPageHtml(input));
  const CommandResult printed = RunTool({TKR_WEASYPRINT, html.string(), pdf.string()});
  // Each step reads the file the one before it wrote, so a failed print ends the test here with
  // the printer's own message.
  ASSERT_EQ(0, printed.exitCode) << printed.output;
  const CommandResult info = RunTool({TKR_PDFINFO, pdf.string()});
  ASSERT_EQ(0, info.exitCode) << info.output;
  EXPECT_TRUE(std::regex_search(info.output, std::regex("Pages: +1\\n"))) << info.output;
  // The sizes are in points, 72 to the inch: 210 mm by 297 mm is about 595.3 by 841.9.
  EXPECT_TRUE(std::regex_search(info.output, std::regex("Page size: +595.* x 841.* \\(A4\\)"))) << info.output;
  EXPECT_EQ(std::string::npos, printed.output.find("WARNING")) << "the print styles are all understood\n"
                                                                 << printed.output;
}

// The time zone of this process, for the cases of one test; put back after it.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    // The old value is copied before Set runs, because the pointer from getenv may no longer be
    // valid once the variable changes. If TZ was not set, old_ stays empty and the destructor
    // removes the variable again.
    if (const char* old = std::getenv("TZ")) old_ = old;
    Set(zone);
  }
  ~ScopedTimeZone() { Set(old_ ? old_->c_str() : ""); }
  // A copy would restore the zone a second time, possibly in the middle of another case.
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  static void Set(const char* zone) {
#ifdef _WIN32
    // An empty value removes the variable on Windows, so the branch needs no case of its own for
    // it.
    _putenv_s("TZ", zone);
    _tzset();
#else
    if (*zone == '\0') {
      unsetenv("TZ");
    } else {
      setenv("TZ", zone, 1);
    }
    // The C library may keep the zone it read earlier; without this call a conversion to local
    // time could still use the old one.
    tzset();
#endif
  }
  std::optional<std::string> old_;
};

// The local time names its offset, so it reads right beside the journal's UTC.
TEST(ReportTimestamp, IsDateAndMinuteOfLocalTimeWithItsOffset) {
  constexpr std::time_t kWhen = 1797397559;     // 2026-12-16 05:05:59 UTC
  // At this instant a zone west of Greenwich is still in the old year: for TKR+1 it is day 365 of
  // 2026 while UTC has day 1 of 2027. An offset worked out from the day of the year alone would be
  // wrong by almost a year instead of coming to -01:00.
  constexpr std::time_t kNewYear = 1798761600;  // 2027-01-01 00:00:00 UTC
  const struct {
    const char* zone;  // no summer time; TZ counts the hours west of Greenwich
    std::time_t when;
    const char* stamp;
  } cases[] = {
      {"TKR0", kWhen, "2026-12-16 05:05 UTC"},            // the minute begun, not rounded up
      {"TKR-2", kWhen, "2026-12-16 07:05 UTC+02:00"},     // east of Greenwich: later
      {"TKR+5:30", kWhen, "2026-12-15 23:35 UTC-05:30"},  // west, by half hours: the day before
      {"TKR-1", kNewYear, "2027-01-01 01:00 UTC+01:00"},  // a year ahead of UTC
      {"TKR+1", kNewYear, "2026-12-31 23:00 UTC-01:00"},  // a year behind
  };
  for (const auto& c : cases) {
    // The zone must be in place while ReportTimestamp runs, and it is put back at the end of each
    // pass, so the next case again saves the zone the process started with.
    const ScopedTimeZone zone(c.zone);
    EXPECT_EQ(c.stamp, ReportTimestamp(c.when)) << c.zone;
  }
}

}  // namespace
}  // namespace tkr::test
