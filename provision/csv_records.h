// RFC 4180 records: fields separated by ';', ',' or a tab, a quoted field may
// hold separators, doubled quotes and line breaks. Written by hand because the
// maintained reader at hand (libfccp) splits lines before it unquotes and so
// cannot read a line break inside a quoted cell, which spreadsheets write
// whenever a cell holds one.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tkr::provision {

struct CsvRecord {
  std::size_t line = 0;  // 1-based line of the text where the record starts
  // 1-based row as a spreadsheet shows it: blank lines are rows, a line
  // break inside a quoted cell is not.
  std::size_t row = 0;
  std::vector<std::string> fields;
  bool complete = true;    // false: the text ended inside it, without a line break after it
  bool openQuote = false;  // the text ended inside a quoted field, its last
};

// Excel's own first line "sep=;" (any letter case), which names the
// separator and is no row of the sheet.
struct SeparatorLine {
  char separator = ',';
  std::size_t length = 0;  // bytes of the line with its line break
};
std::optional<SeparatorLine> ReadSeparatorLine(std::string_view text);

// The separator of the first line that holds more than blanks and
// separators (the header): of ';', tab and ',' the one it holds most often
// outside quotes, ',' when it holds none. Only that line counts: notes
// further down may hold any number of commas.
char DetectSeparator(std::string_view text);

// Every record; a blank line is no record. CR LF, LF and CR end a record.
std::vector<CsvRecord> ParseCsv(std::string_view text, char separator);

// One field as ParseCsv reads it back: quoted when it holds the separator, a
// quote, a line break or blanks at either end.
std::string CsvField(std::string_view value, char separator);

}  // namespace tkr::provision
