// show's text and JSON, and the differences that diff and write --dry-run print.
#pragma once

#include <ostream>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/output/config_view.h"

namespace tkr::cli {

// The rocker count, then per key side its caption and its fields.
void PrintConfig(std::ostream& out, const ConfigView& view, UiLanguage language);

// The same on one line, for a table cell: "2 Tastwippen; 1A: DIMMEN
// 2-Tast-Bedienung, Alle; 2A: ...", each side in use that does not follow
// its A side with show's values.
std::string ConfigLine(const ConfigView& view, UiLanguage language);

// The schema the README documents; no text in it depends on the language.
nlohmann::json ConfigJson(const ConfigView& view);

// show's output: the text, or with `json` the JSON with the members of
// `source` (where the configuration came from) added.
void OutputConfig(std::ostream& out, const ConfigView& view, UiLanguage language, bool json,
                  const nlohmann::json& source);

struct Difference {
  std::string scope;
  std::string key;
  std::string label;
  std::string textA, textB;
  nlohmann::json valueA, valueB;
};

// Field by field: the rocker count, each side's fields, and where those agree
// but the bytes do not, the bytes; then the carried slots 4..15. Empty exactly
// when the 33 bytes are equal.
std::vector<Difference> Differences(const ConfigView& a, const ConfigView& b, UiLanguage language);

// One line each: "2A Modus: SZENE aufrufen -> Fester Dimmwert".
void PrintDifferences(std::ostream& out, const std::vector<Difference>& differences, UiLanguage language);
nlohmann::json DifferencesJson(const std::vector<Difference>& differences);

}  // namespace tkr::cli
