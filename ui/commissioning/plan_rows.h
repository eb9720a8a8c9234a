// What the commissioning window's list shows in each cell: a location's row
// (its state and last attempt from the journal, its configuration in the
// window's words) or one of the plan's errors (row, column, what is wrong).
#pragma once

#include <array>
#include <string>

#include "i18n/text_table.h"
#include "provision/plan.h"
#include "provision/plan_status.h"

namespace tkr {

enum class RowColumn { kLocation, kState, kTime, kConfiguration, kAddress, kNote };
enum class ErrorColumn { kRow, kColumn, kError };

struct ColumnLook {
  unsigned heading;  // i18n/string_ids.h
  int width;         // in dialog units
};

extern const std::array<ColumnLook, 6> kRowColumns;    // indexed like RowColumn
extern const std::array<ColumnLook, 3> kErrorColumns;  // indexed like ErrorColumn

// The window's own words the cells need, looked up once for the list (its
// rows ask for their cells as they are drawn).
struct CellWords {
  UiLanguage language = UiLanguage::English;
  std::wstring addressFound;     // a row that names no address
  std::wstring fileAndSettings;  // "%s, changed"
  std::wstring wholeFile;        // an error of the file as a whole
};

CellWords CellWordsOf(UiLanguage language);

std::wstring RowCell(const provision::RowStatus& status, RowColumn column, const CellWords& words);
std::wstring ErrorCell(const provision::PlanError& error, ErrorColumn column, const CellWords& words);

// "16.12.2026 17:40:12" / "2026-12-16 17:40:12" in the computer's time zone,
// from the journal's UTC time; the journal's text when it is no such time.
std::wstring LocalTimeOf(const std::string& utc, UiLanguage language);

// The configuration, short: the file a row names, else each key side that
// has settings of its own with its mode, setting and devices.
std::wstring ConfigurationOf(const provision::PlanRow& row, const CellWords& words);

// The state icons' index in the list's image list: none for an open row.
int StateIconOf(provision::LocationState state);

}  // namespace tkr
