/*
 * Reads a plan from spreadsheet bytes into rows of configuration blocks, and writes starter plans
 * in the same layout. ReadPlan decodes the text, splits it into records, maps the header's columns
 * and has a RowReader turn each later record into a row; all of these steps add to one error list.
 * A faulty header ends the reading, because messages about rows need its headings, while a faulty
 * row lets the next ones be read. The result holds either rows or errors, not both.
 */
#include "provision/plan.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <variant>

#include "config/mode_keys.h"
#include "config/setting_cells.h"
#include "config/setting_edit.h"
#include "i18n/format_text.h"
#include "i18n/string_ids.h"
#include "provision/csv_records.h"
#include "provision/location_names.h"

namespace tkr::provision {
namespace {

// The order counts: HeadingOf uses the value as an index into kColumns, and StarterPlan adds a
// side's number to k1A. A new column needs its entry at the same place in that table, and the four
// sides must stay together in this order.
enum class Column { kLocation, kFile, kBase, kRockers, k1A, k1B, k2A, k2B, kAddress, kNote };

// A heading is either spelling in any letter case.
struct ColumnName {
  Column column;
  std::string_view english;
  std::string_view german;
};

constexpr std::array<ColumnName, 10> kColumns = {{
    {Column::kLocation, "location", "Ort"},
    {Column::kFile, "file", "Datei"},
    {Column::kBase, "base", "Basis"},
    {Column::kRockers, "rockers", "Wippen"},
    {Column::k1A, "1A", "1A"},
    {Column::k1B, "1B", "1B"},
    {Column::k2A, "2A", "2A"},
    {Column::k2B, "2B", "2B"},
    {Column::kAddress, "address", "Adresse"},
    {Column::kNote, "note", "Notiz"},
}};

// The key-side columns in the order they are applied: an A side's mode
// decides whether its B side follows it.
constexpr std::array<std::pair<Column, KeySide>, 4> kSideColumns = {
    {{Column::k1A, KeySide::k1A},
     {Column::k1B, KeySide::k1B},
     {Column::k2A, KeySide::k2A},
     {Column::k2B, KeySide::k2B}}};

std::string Trim(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string_view::npos) return {};
  // A character other than a blank exists by now, so the search from the end finds one too; where
  // it is the same one, the + 1 keeps it.
  return std::string(text.substr(begin, text.find_last_not_of(" \t\r\n") - begin + 1));
}

std::string Lower(std::string text) {
  // The cast matters for bytes of UTF-8 letters: as a negative char they would be outside what
  // tolower accepts.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::optional<Column> ColumnOf(const std::string& heading) {
  const std::string key = Lower(Trim(heading));
  for (const ColumnName& name : kColumns) {
    if (key == Lower(std::string(name.english)) || key == Lower(std::string(name.german))) return name.column;
  }
  return std::nullopt;
}

std::string_view HeadingOf(Column column, UiLanguage language) {
  const ColumnName& name = kColumns[static_cast<std::size_t>(column)];
  return language == UiLanguage::German ? name.german : name.english;
}

// Built member by member: the struct may grow without every caller naming each field.
PlanError Error(std::size_t row, std::string column, unsigned text, std::vector<std::string> args = {}) {
  PlanError error;
  error.row = row;
  error.column = std::move(column);
  error.text = text;
  error.args = std::move(args);
  return error;
}

// A spreadsheet's name of a column: A..Z, AA, AB, ...
std::string ColumnLetters(std::size_t index) {
  std::string letters;
  // Counts in 26s without a zero digit, hence the n - 1, and finds the last letter first. Index 27
  // starts with n = 28: 27 % 26 = 1 gives B, then n = 1 gives A, so the result is AB.
  for (std::size_t n = index + 1; n > 0; n = (n - 1) / 26) {
    letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
  }
  return letters;
}

// Blank cells only (also a row of only separators): an empty row.
bool IsBlank(const CsvRecord& record) {
  // A record with an open quote is kept even if its cells look blank, so that the quote is
  // reported and not dropped with the empty rows.
  return !record.openQuote && std::all_of(record.fields.begin(), record.fields.end(),
                                          [](const std::string& field) { return Trim(field).empty(); });
}

// `index` and `spelling` get the same columns, so a column found in one can be looked up in the
// other. `headings` keeps an entry for empty cells too, which lets its positions match those of a
// record's fields.
struct Header {
  std::size_t row = 1;
  std::vector<std::string> headings;       // per cell, as written; empty: a column without heading
  std::map<Column, std::size_t> index;     // column -> field index
  std::map<Column, std::string> spelling;  // column -> heading as written

  // Cells up to the last heading; blank cells after it are what spreadsheets leave.
  std::size_t Width() const {
    std::size_t width = headings.size();
    while (width > 0 && headings[width - 1].empty()) --width;
    // Headings "Ort", "", "1A", "", "" give 3: the gap inside counts, the blanks at the end do
    // not.
    return width;
  }
  // A column as a message names it: its heading, else the spreadsheet's letter.
  std::string Label(std::size_t cell) const {
    return cell < headings.size() && !headings[cell].empty() ? headings[cell] : ColumnLetters(cell);
  }
};

// An empty heading is allowed (spreadsheets save unused columns so); a cell
// under it that holds something is an error of that cell's row.
Header ReadHeader(const CsvRecord& record, std::vector<PlanError>& errors) {
  Header header;
  header.row = record.row;
  if (record.openQuote) {
    // Named by its letter, since no heading has been read yet.
    errors.push_back(Error(record.row, ColumnLetters(record.fields.size() - 1), kStrPlanOpenQuote));
    return header;
  }
  for (std::size_t i = 0; i < record.fields.size(); ++i) {
    const std::string heading = Trim(record.fields[i]);
    header.headings.push_back(heading);
    if (heading.empty()) continue;
    const std::optional<Column> column = ColumnOf(heading);
    if (!column) {
      // The loop goes on after a bad heading, so one pass names all of them.
      errors.push_back(Error(header.row, heading, kStrPlanUnknownColumn, {heading}));
    } else if (!header.index.emplace(*column, i).second) {
      // emplace leaves the first column in place; the second is reported and not used.
      errors.push_back(Error(header.row, heading, kStrPlanColumnTwice, {heading}));
    } else {
      header.spelling[*column] = heading;
    }
  }
  // A misspelt location heading gives two errors, the unknown column above and this one. There is
  // no written heading to quote here, so the English name stands in.
  if (header.index.count(Column::kLocation) == 0) {
    errors.push_back(Error(header.row, "location", kStrPlanNoLocationColumn));
  }
  return header;
}

// Turns one record into a PlanRow. It keeps references to the header, the record, the loader and
// the error list, so these must outlive it. `failed_` is not reset, so a reader serves one record.
class RowReader {
 public:
  RowReader(const Header& header, const CsvRecord& record, std::size_t row, const TkrLoader& load,
            std::vector<PlanError>& errors)
      : header_(header), record_(record), row_(row), load_(load), errors_(errors) {}

  // The checks go on after a failure, so that a row's independent faults are reported together;
  // `failed_` decides at the end whether the row is handed out.
  std::optional<PlanRow> Read() {
    PlanRow result;
    result.row = row_;
    CheckCellsHaveHeadings();
    // Trimmed before the check for control characters: a line break at either end is dropped, and
    // one inside the text is refused.
    result.location = Location();
    if (result.location.empty()) Fail(Column::kLocation, kStrPlanEmptyLocation);
    // One line of text: the journal holds one location per line.
    if (const std::optional<char32_t> control = ControlCharacterIn(result.location)) {
      Fail(Column::kLocation, kStrPlanLocationControl, {CodePointName(*control)});
    }
    // Kept as written, with its blanks, unlike the other cells.
    result.note = Cell(Column::kNote);
    // A blank cell leaves `address` unset and is no error.
    if (const std::string address = Trim(Cell(Column::kAddress)); !address.empty()) {
      result.address = ParseBusAddress(address);
      if (!result.address) Fail(Column::kAddress, kStrCliBadAddress, {address});
    }
    ReadBlock(result);
    if (failed_) return std::nullopt;
    return result;
  }

  std::string Location() const { return Trim(Cell(Column::kLocation)); }

 private:
  // A cell that holds something where no heading names it would be lost.
  void CheckCellsHaveHeadings() {
    // Blank cells at the end do not count. With two headings, the cells "x", "", "y", "" give used
    // = 3 and width = 2, and the third cell is the fault.
    std::size_t used = record_.fields.size();
    while (used > 0 && Trim(record_.fields[used - 1]).empty()) --used;
    const std::size_t width = header_.Width();
    for (std::size_t cell = 0; cell < used; ++cell) {
      if (Trim(record_.fields[cell]).empty()) continue;
      if (cell >= width) {
        // Returns at the first cell past the headings, as the later ones would repeat the same two
        // counts.
        return Fail(ColumnLetters(cell), kStrPlanTooManyCells, {std::to_string(used), std::to_string(width)});
      }
      // The cell is below the width here, so the index is within `headings`.
      if (header_.headings[cell].empty()) {
        Fail(ColumnLetters(cell), kStrPlanCellWithoutHeading, {std::to_string(header_.row)});
      }
    }
  }

  std::string Cell(Column column) const {
    const auto found = header_.index.find(column);
    // A column the header lacks and a record that ends before the column both read as an empty
    // cell.
    if (found == header_.index.end() || found->second >= record_.fields.size()) return {};
    return record_.fields[found->second];
  }

  void Fail(Column column, unsigned text, std::vector<std::string> args = {}) {
    // `at` throws for a column without a heading. The callers keep to columns whose cell held
    // something, and to the location, without which ReadPlan stops at the header.
    Fail(header_.spelling.at(column), text, std::move(args));
  }
  void Fail(std::string column, unsigned text, std::vector<std::string> args = {}) {
    errors_.push_back(Error(row_, std::move(column), text, std::move(args)));
    failed_ = true;
  }
  void Fail(Column column, const SettingRefusal& refusal) { Fail(column, refusal.text, refusal.args); }

  // The loader's message names the file and says what to do.
  bool Load(Column column, const std::string& name, ConfigBlock& block) {
    // An empty answer means the block was loaded. Otherwise the answer is stored with text 0,
    // which makes PlanErrorText show it unchanged.
    const std::string why = load_(name, block);
    if (!why.empty()) Fail(column, 0, {why});
    return why.empty();
  }

  // A row takes a file whole, or applies settings over a base. Settings without a base start from
  // a value-initialized block, and a row with none of these cells keeps that block without an
  // error.
  void ReadBlock(PlanRow& result) {
    const std::string file = Trim(Cell(Column::kFile));
    const std::string base = Trim(Cell(Column::kBase));
    std::vector<Column> settings;
    if (!Trim(Cell(Column::kRockers)).empty()) settings.push_back(Column::kRockers);
    for (const auto& [column, side] : kSideColumns) {
      if (!Trim(Cell(column)).empty()) settings.push_back(column);
    }
    if (!file.empty()) {
      // Put in front so that the message names the base first where settings are given as well. It
      // is added just for this message: further down a base does not count as a setting.
      if (!base.empty()) settings.insert(settings.begin(), Column::kBase);
      if (!settings.empty()) {
        return Fail(settings.front(), kStrPlanFileAndSettings);
      }
      result.file = file;
      // The result can be ignored, since a failed load has set `failed_` and Read then drops the
      // row.
      Load(Column::kFile, file, result.block);
      return;
    }
    ConfigBlock block{};
    if (!base.empty()) {
      if (!Load(Column::kBase, base, block)) return;
      // `file` names the base as well, so `fromSettings` is what tells a block changed by cells
      // from one taken as loaded.
      result.file = base;
    }
    result.fromSettings = !settings.empty();
    for (Column column : settings) {
      // Stops at the first refusal, because later cells build on the block the earlier ones left:
      // the rockers come first, then the sides in the order of kSideColumns.
      if (!Apply(column, block)) return;
    }
    result.block = block;
  }

  bool Apply(Column column, ConfigBlock& block) {
    const std::string cell = Trim(Cell(column));
    SettingEdit edit;
    if (column == Column::kRockers) {
      // The whole cell is the value, so "2" acts as the setting rockers=2 and needs no parsing
      // into words.
      edit.values.emplace("rockers", cell);
    } else {
      const auto parsed = ParseSettingEdit(SettingWords(cell), false);
      if (const auto* refusal = std::get_if<SettingRefusal>(&parsed)) {
        Fail(column, *refusal);
        return false;
      }
      edit = std::get<SettingEdit>(parsed);
      // The search finds an entry, as the columns that reach this branch come from kSideColumns.
      const auto side = std::find_if(kSideColumns.begin(), kSideColumns.end(),
                                     [column](const auto& entry) { return entry.first == column; })->second;
      // A cell may name its side, but it must be the column's own: side 1B written under 1A is
      // refused. Without a side in the cell, the column supplies it.
      if (edit.side && *edit.side != side) {
        Fail(column, kStrPlanOtherSide, {std::string(KeySideName(*edit.side)), std::string(KeySideName(side))});
        return false;
      }
      edit.side = side;
    }
    const auto applied = ApplySettingEdit(block, edit);
    if (const auto* refusal = std::get_if<SettingRefusal>(&applied)) {
      Fail(column, *refusal);
      return false;
    }
    // Replaced after the edit has been accepted, so a refusal leaves the block as it was.
    block = std::get<ConfigBlock>(applied);
    return true;
  }

  const Header& header_;
  const CsvRecord& record_;
  std::size_t row_;
  const TkrLoader& load_;
  std::vector<PlanError>& errors_;
  bool failed_ = false;
};

// Excel's "sep=" line names the separator and is no row of the sheet;
// without it the header's own separator counts.
std::vector<CsvRecord> RecordsOf(std::string_view text, char& separator) {
  if (const std::optional<SeparatorLine> line = ReadSeparatorLine(text)) {
    separator = line->separator;
    text.remove_prefix(line->length);
  } else {
    separator = DetectSeparator(text);
  }
  std::vector<CsvRecord> records = ParseCsv(text, separator);
  // Blank records go, but the others keep the row number stored in them, so messages still point
  // at the right row of the sheet. The first record left is taken as the header.
  records.erase(std::remove_if(records.begin(), records.end(), IsBlank), records.end());
  return records;
}

struct SeenLocation {
  std::size_t row;
  std::string spelling;
};

// A location given twice, also in another letter case, is named even where
// either row has other faults.
bool IsRepeated(const std::string& location, std::size_t row, const std::string& column,
                std::map<std::string, SeenLocation>& seen, std::vector<PlanError>& errors) {
  // emplace keeps the first entry, so a third use of a location also points back to the first row.
  // "Büro" in row 2 and "BÜRO" in row 5 share a key but differ in spelling, and get the message
  // that quotes both.
  const auto [where, fresh] = seen.emplace(LocationKey(location), SeenLocation{row, location});
  if (fresh) return false;
  const std::string first = std::to_string(where->second.row);
  errors.push_back(where->second.spelling == location
                       ? Error(row, column, kStrPlanDuplicateLocation, {location, first})
                       : Error(row, column, kStrPlanDuplicateLocationCase, {location, first, where->second.spelling}));
  return true;
}

}  // namespace

const PlanRow* Plan::Find(std::string_view location) const {
  const std::string key = LocationKey(location);
  for (const PlanRow& row : rows) {
    // ReadPlan lets no two rows share a key, so the first match is the one there is. The pointer
    // goes into `rows` and lasts until that vector changes or is destroyed.
    if (LocationKey(row.location) == key) return &row;
  }
  return nullptr;
}

Plan ReadPlan(std::string_view bytes, const TkrLoader& load) {
  Plan plan;
  const DecodedText text = DecodeSpreadsheetText(bytes);
  plan.encoding = text.encoding;
  if (text.brokenAt) {
    plan.errors.push_back(Error(0, "", kStrPlanBrokenUtf16, {std::to_string(*text.brokenAt)}));
    return plan;
  }
  const std::vector<CsvRecord> records = RecordsOf(text.utf8, plan.separator);
  if (records.empty()) {
    plan.errors.push_back(Error(0, "", kStrPlanEmpty));
    return plan;
  }
  const Header header = ReadHeader(records.front(), plan.errors);
  if (!plan.errors.empty()) return plan;
  std::map<std::string, SeenLocation> seen;  // by LocationKey
  for (std::size_t i = 1; i < records.size(); ++i) {
    const CsvRecord& record = records[i];
    if (record.openQuote) {
      // The record may have more fields than the header; Label then falls back to the column's
      // letter.
      plan.errors.push_back(Error(record.row, header.Label(record.fields.size() - 1), kStrPlanOpenQuote));
      continue;
    }
    RowReader reader(header, record, record.row, load, plan.errors);
    std::optional<PlanRow> read = reader.Read();
    // Asked of the reader and not of the row, since Read hands out no row after a fault and the
    // location must still be compared with the others. An empty one has been reported by Read
    // already.
    const std::string location = reader.Location();
    if (location.empty()) continue;
    if (IsRepeated(location, record.row, header.spelling.at(Column::kLocation), seen, plan.errors)) continue;
    // A row with a fault is left out here, yet its location has been noted, so a later row that
    // repeats it is still found.
    if (read) plan.rows.push_back(std::move(*read));
  }
  // A header alone gets here. Where rows were left out for their faults, those errors say enough.
  if (plan.rows.empty() && plan.errors.empty()) {
    plan.errors.push_back(Error(0, "", kStrPlanNoRows));
  }
  // One fault empties the whole plan, so that a caller cannot work through the good rows of a
  // faulty one.
  if (!plan.errors.empty()) plan.rows.clear();
  return plan;
}

std::string PlanErrorText(const PlanError& error, UiLanguage language) {
  if (error.text == 0) return error.args.empty() ? std::string() : error.args.front();
  return FormatText(TextOf(language, error.text), error.args);
}

std::string DescribePlanError(const PlanError& error, UiLanguage language) {
  const std::string message = PlanErrorText(error, language);
  if (error.row == 0) return message;
  const std::string row = std::to_string(error.row);
  if (error.column.empty()) return FormatText(TextOf(language, kStrPlanAtRow), {row, message});
  return FormatText(TextOf(language, kStrPlanAtRowColumn), {row, error.column, message});
}

namespace {

using StarterCell = std::pair<Column, std::string>;

// The header of the cells' columns and the example row under it.
std::string StarterText(const std::vector<StarterCell>& row, UiLanguage language) {
  // The semicolon is what German spreadsheets expect, as the comma is their decimal sign. ReadPlan
  // detects the separator and so takes both.
  const char separator = language == UiLanguage::German ? ';' : ',';
  std::string header;
  std::string example;
  for (const auto& [column, value] : row) {
    // Headings are not empty, so this is false for the first cell alone, and a blank value still
    // gets its separator.
    if (!header.empty()) {
      header += separator;
      example += separator;
    }
    // Written without CsvField, as no heading holds a separator or a quote.
    header += HeadingOf(column, language);
    example += CsvField(value, separator);
  }
  return header + "\n" + example + "\n";
}

constexpr std::string_view kStarterLocation = "Flur 1.OG";

}  // namespace

std::string StarterPlan(const std::string& file, UiLanguage language) {
  const std::string note(TextOf(language, kStrPlanStarterNote));
  const std::string location(kStarterLocation);
  // Two layouts, because ReadBlock refuses a row that has both a file and settings. In the second
  // one 1B is left blank, so no edit is applied for it and it stays as the edit of 1A left it.
  return StarterText(!file.empty()
                         ? std::vector<StarterCell>{{Column::kLocation, location}, {Column::kFile, file},
                                                    {Column::kAddress, ""}, {Column::kNote, note}}
                         : std::vector<StarterCell>{{Column::kLocation, location},
                                                    {Column::kRockers, "2"},
                                                    {Column::k1A, "mode=dim-2-button address=all"},
                                                    {Column::k1B, ""},
                                                    {Column::k2A, "mode=go-to-scene scene=3 address=group:2"},
                                                    {Column::k2B, "mode=direct-level level=50 address=device:5"},
                                                    {Column::kAddress, ""},
                                                    {Column::kNote, note}},
                     language);
}

std::string StarterPlan(const ConfigBlock& example, UiLanguage language) {
  const SettingCells cells = SettingCellsOf(example);
  std::vector<StarterCell> row{{Column::kLocation, std::string(kStarterLocation)},
                               {Column::kRockers, std::to_string(cells.rockers)}};
  for (std::size_t side = 0; side < kKeySideCount; ++side) {
    // Side 2 gives the value of k1A plus 2, which is k2A.
    row.emplace_back(static_cast<Column>(static_cast<int>(Column::k1A) + static_cast<int>(side)), cells.sides[side]);
  }
  row.emplace_back(Column::kAddress, "");
  row.emplace_back(Column::kNote, std::string(TextOf(language, kStrPlanStarterNote)));
  return StarterText(row, language);
}

}  // namespace tkr::provision
