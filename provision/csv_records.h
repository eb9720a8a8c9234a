// RFC 4180 records: fields separated by ';' or ',', a quoted field may hold
// separators, doubled quotes and line breaks. Written by hand because the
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
  std::vector<std::string> fields;
  bool complete = true;    // false: the text ended inside it, without a line break after it
  bool openQuote = false;  // the text ended inside a quoted field
};

// The separator of a header line: ';' when it holds more semicolons than
// commas outside quotes, else ','.
char DetectSeparator(std::string_view text);

// Every record; a blank line is no record. CR LF and LF both end a record.
std::vector<CsvRecord> ParseCsv(std::string_view text, char separator);

// One field as ParseCsv reads it back: quoted when it holds the separator, a
// quote, a line break or blanks at either end.
std::string CsvField(std::string_view value, char separator);

}  // namespace tkr::provision
