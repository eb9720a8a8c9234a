#include "ui/commissioning/plan_rows.h"

#include <windows.h>
#include <commctrl.h>

#include <string_view>

#include "config/mode_keys.h"
#include "i18n/format_text.h"
#include "i18n/localized_string.h"
#include "i18n/string_ids.h"
#include "i18n/wide_text.h"
#include "report/side_texts.h"

namespace tkr {

const std::array<ColumnLook, 6> kRowColumns = {{
    {kStrColumnLocation, 80},
    {kStrColumnState, 56},
    {kStrCommColumnTime, 74},
    {kStrColumnConfiguration, 146},
    {kStrCommColumnAddress, 46},
    {kStrCommColumnNote, 44},
}};

const std::array<ColumnLook, 3> kErrorColumns = {{
    {kStrCommColumnRow, 34},
    {kStrCommColumnColumn, 50},
    {kStrCommColumnError, 360},
}};

CellWords CellWordsOf(UiLanguage language) {
  const std::wstring library(LanguageLibraryOf(language));
  return {language, LoadLocalizedString(kStrCommAddressFound, library),
          LoadLocalizedString(kStrCommFileAndSettings, library), LoadLocalizedString(kStrCommWholeFile, library)};
}

namespace {

// "2026-12-16T16:40:12Z" as a time; false for any other text.
bool ParseUtc(const std::string& text, SYSTEMTIME& time) {
  constexpr std::string_view kForm = "dddd-dd-ddTdd:dd:ddZ";
  if (text.size() != kForm.size()) return false;
  for (std::size_t i = 0; i < kForm.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (kForm[i] == 'd' ? !digit : text[i] != kForm[i]) return false;
  }
  const auto number = [&text](std::size_t at, std::size_t digits) {
    WORD value = 0;
    for (std::size_t i = at; i < at + digits; ++i) value = static_cast<WORD>(value * 10 + (text[i] - '0'));
    return value;
  };
  time = SYSTEMTIME{number(0, 4), number(5, 2), 0, number(8, 2), number(11, 2), number(14, 2), number(17, 2), 0};
  return true;
}

}  // namespace

std::wstring LocalTimeOf(const std::string& utc, UiLanguage language) {
  SYSTEMTIME time{};
  if (!ParseUtc(utc, time)) return WideOf(utc);
  SYSTEMTIME local{};
  if (!::SystemTimeToTzSpecificLocalTime(nullptr, &time, &local)) return WideOf(utc);
  const auto digits = [](unsigned value, std::size_t width) {
    std::wstring text = WideNumber(value);
    return std::wstring(width > text.size() ? width - text.size() : 0, L'0') + text;
  };
  const std::wstring clock = digits(local.wHour, 2) + L":" + digits(local.wMinute, 2) + L":" + digits(local.wSecond, 2);
  if (language == UiLanguage::German) {
    return digits(local.wDay, 2) + L"." + digits(local.wMonth, 2) + L"." + digits(local.wYear, 4) + L" " + clock;
  }
  return digits(local.wYear, 4) + L"-" + digits(local.wMonth, 2) + L"-" + digits(local.wDay, 2) + L" " + clock;
}

std::wstring ConfigurationOf(const provision::PlanRow& row, const CellWords& words) {
  if (!row.file.empty() && !row.fromSettings) return WideOf(row.file);
  if (!row.file.empty()) return FormatText(words.fileAndSettings, {WideOf(row.file)});
  std::string line;
  for (KeySide side : kKeySides) {
    const SideTexts texts = DescribeSide(row.block, side, words.language);
    if (texts.state != SideState::kOwn) continue;
    line += (line.empty() ? "" : "; ") + texts.name + " " + texts.mode;
    if (!texts.setting.empty()) line += " " + texts.setting;
    line += ", " + texts.devices;
  }
  return WideOf(line);
}

std::wstring RowCell(const provision::RowStatus& status, RowColumn column, const CellWords& words) {
  const provision::PlanRow& row = *status.row;
  switch (column) {
    case RowColumn::kLocation: return WideOf(row.location);
    case RowColumn::kState: return WideOf(TextWith(words.language, provision::StateMessage(status.state)));
    case RowColumn::kTime: return status.last != nullptr ? LocalTimeOf(status.last->time, words.language) : L"";
    case RowColumn::kConfiguration: return ConfigurationOf(row, words);
    case RowColumn::kAddress: return row.address ? WideOf(FormatBusAddress(*row.address)) : words.addressFound;
    case RowColumn::kNote: return WideOf(row.note);
  }
  return {};
}

std::wstring ErrorCell(const provision::PlanError& error, ErrorColumn column, const CellWords& words) {
  switch (column) {
    case ErrorColumn::kRow: return error.row == 0 ? words.wholeFile : WideNumber(error.row);
    case ErrorColumn::kColumn: return WideOf(error.column);
    case ErrorColumn::kError: return WideOf(provision::PlanErrorText(error, words.language));
  }
  return {};
}

int StateIconOf(provision::LocationState state) {
  switch (state) {
    case provision::LocationState::kDone: return 0;
    case provision::LocationState::kFailed: return 1;
    case provision::LocationState::kChanged: return 2;
    case provision::LocationState::kOpen: break;
  }
  return I_IMAGENONE;
}

}  // namespace tkr
