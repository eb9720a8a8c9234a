/*
 * Splits separated text into records and quotes single fields for writing. ParseCsv takes its
 * separator as given; ReadSeparatorLine or DetectSeparator can supply it. Lines and rows count
 * from the start of the text passed in, so cutting off a "sep=" line first shifts them. ParseCsv
 * rejects nothing: text that ends too early shows in the last record's complete and openQuote.
 */
#include "provision/csv_records.h"

#include <algorithm>
#include <array>

namespace tkr::provision {

namespace {

constexpr std::string_view kSeparators = ";\t,";  // in the order a tie is decided

// Blanks and separators only: an empty row as spreadsheets save it.
bool IsBlankLine(std::string_view line) { return line.find_first_not_of(" \r;\t,") == std::string_view::npos; }

}  // namespace

std::optional<SeparatorLine> ReadSeparatorLine(std::string_view text) {
  const std::size_t end = text.find_first_of("\r\n");
  const std::string_view line = text.substr(0, end);
  // Setting bit 0x20 folds ASCII capitals to small letters, so "SEP=;" passes too.
  if (line.size() != 5 || (line[0] | 0x20) != 's' || (line[1] | 0x20) != 'e' || (line[2] | 0x20) != 'p' ||
      line[3] != '=' || line[4] == '"') {
    return std::nullopt;
  }
  std::size_t length = line.size();
  // CR LF is one break: "sep=;" is 7 bytes long with it, 6 with LF alone.
  if (length < text.size() && text[length] == '\r') ++length;
  if (length < text.size() && text[length] == '\n') ++length;
  return SeparatorLine{line[4], length};
}

char DetectSeparator(std::string_view text) {
  std::size_t begin = 0;
  bool quoted = false;
  // Runs one step past the end, so that a last line without a line break is judged too.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const bool end = i == text.size();
    // A doubled quote flips this twice and so changes nothing.
    if (!end && text[i] == '"') quoted = !quoted;
    if (!end && (quoted || (text[i] != '\n' && text[i] != '\r'))) continue;
    const std::string_view line = text.substr(begin, i - begin);
    begin = i + 1;
    if (IsBlankLine(line)) continue;
    std::array<std::size_t, kSeparators.size()> counts{};
    bool inQuotes = false;
    for (char c : line) {
      if (c == '"') inQuotes = !inQuotes;
      const std::size_t which = kSeparators.find(c);
      if (!inQuotes && which != std::string_view::npos) ++counts[which];
    }
    // max_element returns the first of equal counts: "a;b,c" holds one of each and gives ';'.
    const auto most = std::max_element(counts.begin(), counts.end());
    return *most == 0 ? ',' : kSeparators[static_cast<std::size_t>(most - counts.begin())];
  }
  return ',';
}

std::vector<CsvRecord> ParseCsv(std::string_view text, char separator) {
  std::vector<CsvRecord> records;
  CsvRecord record;
  std::string field;
  bool quoted = false;
  bool wasQuoted = false;  // the field had quotes: an empty one is still a field
  std::size_t line = 1;
  std::size_t row = 1;
  record.line = 1;
  record.row = 1;
  auto endRecord = [&](bool complete) {
    // A line of just two quotes is a record with one empty field; wasQuoted tells it from a blank
    // line.
    const bool blank = record.fields.empty() && field.empty() && !wasQuoted;
    if (!blank) {
      record.fields.push_back(std::move(field));
      record.complete = complete;
      records.push_back(std::move(record));
    }
    record = CsvRecord{};
    record.line = line;
    record.row = row;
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
      // A quote opens a field only at its start; in a"b it is an ordinary character.
      quoted = true;
      wasQuoted = true;
    } else if (c == separator) {
      record.fields.push_back(std::move(field));
      field.clear();
      wasQuoted = false;
    } else if (c == '\n' || c == '\r') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      // Counted before endRecord, which stamps these values on the next record.
      ++line;
      ++row;
      endRecord(true);
    } else {
      field += c;
    }
  }
  // The last record may lack a line break; "a," with separator ',' gives two fields, the second
  // empty.
  if (!field.empty() || !record.fields.empty() || wasQuoted) {
    record.openQuote = quoted;
    endRecord(false);
  }
  return records;
}

std::string CsvField(std::string_view value, char separator) {
  // front() and back() need a character, hence the test for an empty value.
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
