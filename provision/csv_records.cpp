#include "provision/csv_records.h"

namespace tkr::provision {

char DetectSeparator(std::string_view text) {
  int semicolons = 0;
  int commas = 0;
  bool quoted = false;
  for (char c : text) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\n') break;
    semicolons += c == ';';
    commas += c == ',';
  }
  return semicolons > commas ? ';' : ',';
}

std::vector<CsvRecord> ParseCsv(std::string_view text, char separator) {
  std::vector<CsvRecord> records;
  CsvRecord record;
  std::string field;
  bool quoted = false;
  bool wasQuoted = false;  // the field had quotes: an empty one is still a field
  std::size_t line = 1;
  record.line = 1;
  auto endRecord = [&](bool complete) {
    const bool blank = record.fields.empty() && field.empty() && !wasQuoted;
    if (!blank) {
      record.fields.push_back(std::move(field));
      record.complete = complete;
      records.push_back(std::move(record));
    }
    record = CsvRecord{};
    record.line = line;
    field.clear();
    wasQuoted = false;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        if (c == '\n') ++line;
        field += c;
      }
    } else if (c == '"' && field.empty() && !wasQuoted) {
      quoted = true;
      wasQuoted = true;
    } else if (c == separator) {
      record.fields.push_back(std::move(field));
      field.clear();
      wasQuoted = false;
    } else if (c == '\n' || c == '\r') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      ++line;
      endRecord(true);
    } else {
      field += c;
    }
  }
  if (!field.empty() || !record.fields.empty() || wasQuoted) {
    record.openQuote = quoted;
    endRecord(false);
  }
  return records;
}

std::string CsvField(std::string_view value, char separator) {
  const bool plain = value.find_first_of(std::string{separator, '"', '\n', '\r'}) == std::string_view::npos &&
                     (value.empty() || (value.front() != ' ' && value.back() != ' '));
  if (plain) return std::string(value);
  std::string quoted = "\"";
  for (char c : value) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

}  // namespace tkr::provision
