// A plan: which location of a building gets which configuration, as a
// spreadsheet's CSV file holds it. Read whole and checked whole: any error
// leaves no row to provision.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "block/config_block.h"
#include "config/setting_edit.h"
#include "i18n/text_table.h"
#include "provision/spreadsheet_text.h"

namespace tkr::provision {

struct PlanRow {
  std::size_t row = 0;  // as the spreadsheet shows it: blank rows count, a "sep=" line does not
  std::string location;
  ConfigBlock block{};
  std::optional<std::uint8_t> address;  // nullopt: connect as the window does
  std::string note;
  std::string file;  // the file or base named, for a person; empty for settings on the zero block
  bool fromSettings = false;  // setting columns made or changed the block
};

// What is wrong, as data: a text of the shared tables (i18n/string_ids.h)
// and its arguments, so each front end says it in its user's language.
struct PlanError {
  std::size_t row = 0;   // 0: the file as a whole
  std::string column;    // as the header spells it; empty when the row as a whole is meant
  unsigned text = 0;     // its "%s" places take `args`; 0: args[0] is the file loader's own message
  std::vector<std::string> args;
};

struct Plan {
  std::vector<PlanRow> rows;  // empty whenever errors is not
  std::vector<PlanError> errors;
  TextEncoding encoding = TextEncoding::kUtf8;
  char separator = ',';

  const PlanRow* Find(std::string_view location) const;
};

// Reads a .tkr file named in a plan (relative to the plan's folder) over the
// zero block; an empty string on success, else why not, in the user's
// language (the loader knows the reading rules and their messages).
using TkrLoader = std::function<std::string(const std::string& name, ConfigBlock& block)>;

Plan ReadPlan(std::string_view bytes, const TkrLoader& load);

// What is wrong, in `language`: "scene=33 is out of range ...".
std::string PlanErrorText(const PlanError& error, UiLanguage language);
// The same after its place: "row 4, column 1A: scene=33 is out of range ...".
std::string DescribePlanError(const PlanError& error, UiLanguage language);

// A starter plan: the header and one example row, with `file` when a file is
// given, else with setting columns. In German with German headings and ';',
// as a German spreadsheet reads CSV; in English with ','.
std::string StarterPlan(const std::string& file, UiLanguage language);
// The same with the example row's setting cells describing `example`: the
// configuration a window held as the plan was begun.
std::string StarterPlan(const ConfigBlock& example, UiLanguage language);

}  // namespace tkr::provision
