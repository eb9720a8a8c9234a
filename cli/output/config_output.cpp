#include "cli/output/config_output.h"

#include <algorithm>
#include <string>

#include "cli/arguments.h"
#include "cli/mode_keys.h"
#include "cli/output/cli_texts.h"
#include "cli/output/json_output.h"
#include "config/config_words.h"
#include "device/hex_text.h"
#include "i18n/string_ids.h"

namespace tkr::cli {
namespace {

using nlohmann::json;

std::string HexBlock(const ConfigBlock& block) { return HexRun(block); }

json SideJson(const ConfigView& view, const KeySideFacts& facts) {
  const std::size_t slot = Index(facts.side);
  const bool scene = HasSceneList(facts.mode) && facts.sceneNumber != kNoSelection;
  json address = nullptr;
  if (facts.addressing == kAddressingAll) address = "all";
  if (facts.addressing == kAddressingSingle) address = "device:" + std::to_string(facts.device);
  if (facts.addressing == kAddressingGroup) address = "group:" + std::to_string(facts.group);
  return {
      {"side", KeySideName(facts.side)},
      {"inUse", facts.inUse},
      {"followsA", facts.followsSideA},
      {"mode", IsMode(facts.mode) ? json(kModeKeys[static_cast<std::size_t>(facts.mode)]) : json(nullptr)},
      {"scene", scene ? json(facts.sceneNumber) : json(nullptr)},
      {"level", HasDimValue(facts.mode) ? json(facts.dimPercent) : json(nullptr)},
      {"address", address},
      {"addressByte", HexNumber(view.block[AddressByteIndex(slot)], 2)},
      {"functionByte", HexNumber(view.block[FunctionByteIndex(slot)], 2)},
  };
}

const ViewField* Find(const std::vector<ViewField>& fields, const ViewField& like) {
  const auto found = std::find_if(fields.begin(), fields.end(), [&](const ViewField& f) {
    return f.scope == like.scope && f.key == like.key;
  });
  return found == fields.end() ? nullptr : &*found;
}

// Each field of a or b whose value differs, in a's order, then b's extras.
bool AddDifferingFields(const std::vector<ViewField>& a, const std::vector<ViewField>& b, UiLanguage language,
                        std::vector<Difference>& out) {
  std::vector<ViewField> named = a;
  for (const ViewField& field : b) {
    if (Find(a, field) == nullptr) named.push_back(field);
  }
  const std::string none(TextsOf(language).none);
  bool any = false;
  for (const ViewField& field : named) {
    const ViewField* fa = Find(a, field);
    const ViewField* fb = Find(b, field);
    const json va = fa ? fa->value : json(nullptr);
    const json vb = fb ? fb->value : json(nullptr);
    if (va == vb) continue;
    out.push_back({field.scope, field.key, field.label, fa ? fa->text : none, fb ? fb->text : none, va, vb});
    any = true;
  }
  return any;
}

Difference InUseDifference(const KeySideFacts& a, const KeySideFacts& b, UiLanguage language) {
  const CliTexts& texts = TextsOf(language);
  const auto text = [&](bool inUse) { return std::string(inUse ? texts.inUseField : texts.noMeaning); };
  return {std::string(KeySideName(a.side)), "inUse", "", text(a.inUse), text(b.inUse), a.inUse, b.inUse};
}

}  // namespace

void PrintConfig(std::ostream& out, const ConfigView& view, UiLanguage language) {
  for (const std::string& line : ConfigLines(view.block, language)) out << line << '\n';
}

std::string ConfigLine(const ConfigView& view, UiLanguage language) {
  std::string line = RockersField(view, language).text;
  for (const KeySideFacts& facts : view.sides) {
    if (!facts.inUse || facts.followsSideA) continue;
    std::string values;
    for (const ViewField& field : SideFields(facts, language)) values += (values.empty() ? "" : ", ") + field.text;
    line += "; " + std::string(KeySideName(facts.side)) + ": " + values;
  }
  return line;
}

json ConfigJson(const ConfigView& view) {
  json sides = json::array();
  for (const KeySideFacts& facts : view.sides) sides.push_back(SideJson(view, facts));
  return {{"rockers", view.oneRocker ? 1 : 2}, {"keySides", sides}, {"block", HexBlock(view.block)}};
}

void OutputConfig(std::ostream& out, const ConfigView& view, UiLanguage language, bool json,
                  const nlohmann::json& source) {
  if (!json) {
    PrintConfig(out, view, language);
    return;
  }
  nlohmann::json result = ConfigJson(view);
  result.update(source);
  PrintJson(out, result);
}

std::vector<Difference> Differences(const ConfigView& a, const ConfigView& b, UiLanguage language) {
  std::vector<Difference> out;
  if (!AddDifferingFields({RockersField(a, language)}, {RockersField(b, language)}, language, out)) {
    AddDifferingFields({RockerByteField(a.block, language)}, {RockerByteField(b.block, language)}, language, out);
  }
  for (KeySide side : kKeySides) {
    const std::size_t i = Index(side);
    if (a.sides[i].inUse != b.sides[i].inUse) {
      // The fields of a side that lost or gained its meaning say nothing more.
      out.push_back(InUseDifference(a.sides[i], b.sides[i], language));
      continue;
    }
    if (!a.sides[i].inUse ||
        !AddDifferingFields(SideFields(a.sides[i], language), SideFields(b.sides[i], language), language, out)) {
      AddDifferingFields(SideByteFields(a.block, side, language), SideByteFields(b.block, side, language), language,
                         out);
    }
  }
  AddDifferingFields(CarriedSlotFields(a.block, language), CarriedSlotFields(b.block, language), language, out);
  return out;
}

void PrintDifferences(std::ostream& out, const std::vector<Difference>& differences, UiLanguage language) {
  for (const Difference& d : differences) {
    std::string line = ScopeText(d.scope, language);
    if (!d.label.empty()) line += (line.empty() ? "" : " ") + d.label;
    out << line << (line.empty() ? "" : " ") << d.textA << " -> " << d.textB << '\n';
  }
}

json DifferencesJson(const std::vector<Difference>& differences) {
  json list = json::array();
  for (const Difference& d : differences) {
    list.push_back({{"side", d.scope.empty() ? json(nullptr) : json(d.scope)},
                    {"field", d.key},
                    {"a", d.valueA},
                    {"b", d.valueB}});
  }
  return list;
}

}  // namespace tkr::cli
