/*
 * Turns a finished Diagnosis into the plain UTF-8 texts the window shows. RowsOf walks the checks
 * in order, words each one, splits its line into finding and advice, and puts the rows for bus
 * devices and key sides right below the check that found them. Verdict and CopiedText read the
 * same diagnosis for the summary line and the clipboard. Nothing here keeps state: the language
 * and both text sources come in through RowWording.
 */
#include "ui/hardware_check/check_rows.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

#include "config/config_words.h"
#include "config/panel_model.h"
#include "device/diagnosis_text.h"
#include "i18n/format_text.h"
#include "i18n/string_ids.h"
#include "i18n/text_lists.h"

namespace tkr {
namespace {

// The name of each check the window can meet; another stays as the core names it.
struct CheckName {
  std::string_view check;
  unsigned text;
};
constexpr CheckName kCheckNames[] = {
    {"library", kStrHwCheckLibrary}, {"version", kStrHwCheckVersion}, {"image", kStrHwCheckImage},
    {"ordinals", kStrHwCheckOrdinals}, {"kit", kStrHwCheckKit},       {"dongle", kStrHwCheckDongle},
    {"dongles", kStrHwCheckDongles}, {"i2c", kStrHwCheckI2c},         {"type", kStrHwCheckType},
    {"scan", kStrHwCheckScan},       {"block", kStrHwCheckBlock},     {"timing", kStrHwCheckTiming},
};

// Looks the check up by exact, case-sensitive match; one that is missing from the table shows its
// raw name instead of an empty cell.
std::string NameOf(const std::string& check, const RowWording& wording) {
  const auto found = std::find_if(std::begin(kCheckNames), std::end(kCheckNames),
                                  [&](const CheckName& name) { return name.check == check; });
  return found != std::end(kCheckNames) ? wording.window(found->text) : check;
}

std::string Core(const RowWording& wording, unsigned text) { return std::string(wording.core.text(text)); }

std::vector<CheckRow> DeviceRows(const std::vector<BusDevice>& devices, const RowWording& wording) {
  std::vector<CheckRow> rows;
  for (const BusDevice& device : devices) {
    // The cells of tkr20 scan's row, the type's in a sentence.
    const std::array<std::string, 3> cells = BusDeviceCells(device, wording.core);
    // No status marks a detail row: the window indents it and gives it no icon.
    rows.push_back({std::nullopt, cells[0], FormatText(wording.window(kStrHwBusDevice), {cells[1], cells[2]}), {}});
  }
  return rows;
}

// A side's fields in one line, as tkr20 lists a configuration in a table.
std::string SideText(const KeySideFacts& facts, UiLanguage language) {
  std::string text;
  // The separator goes in only once there is text, so fields a, b and c give "a, b, c" and no
  // fields give an empty text.
  for (const FieldWords& field : SideWords(facts, language)) text += (text.empty() ? "" : ", ") + field.text;
  return text;
}

}  // namespace

void SplitAdvice(const std::string& line, CheckStatus status, std::string& found, std::string& toDo) {
  const std::size_t advice = status == CheckStatus::kOk ? std::string::npos : line.rfind("; ");
  found = line.substr(0, advice);
  toDo = advice == std::string::npos ? std::string() : line.substr(advice + 2);
}

// The rocker row is there even when no side is in use; unused sides are skipped, so a block with
// two sides in use gives three rows.
std::vector<CheckRow> BlockRows(const ConfigBlock& block, const RowWording& wording) {
  const PanelModel model = ModelOfBlock(block);
  std::vector<CheckRow> rows = {
      {std::nullopt, wording.window(kStrHwRockers), RockersWords(ShowsOneRocker(model), wording.language), {}}};
  for (KeySide side : kKeySides) {
    const KeySideFacts facts = FactsOf(model, side);
    if (!facts.inUse) continue;
    rows.push_back({std::nullopt, Core(wording, kStrKeySideCaptions[Index(side)]), SideText(facts, wording.language), {}});
  }
  return rows;
}

std::vector<CheckRow> RowsOf(const Diagnosis& diagnosis, const RowWording& wording) {
  std::vector<CheckRow> rows;
  for (const Check& check : diagnosis.Checks()) {
    // This reference is valid only until the next push_back, which may move the vector's storage,
    // so the check's row is filled completely before its detail rows are added.
    CheckRow& row = rows.emplace_back();
    row.status = check.status;
    row.check = NameOf(check.name, wording);
    SplitAdvice(Word(check.line, wording.core), check.status, row.found, row.toDo);
    if (check.devices) {
      for (CheckRow& device : DeviceRows(*check.devices, wording)) rows.push_back(std::move(device));
    }
    if (check.block) {
      for (CheckRow& side : BlockRows(*check.block, wording)) rows.push_back(std::move(side));
    }
  }
  return rows;
}

// The callback supplies the configuration's lines for a check that read a block and an empty list
// for the others.
std::string CopiedText(const Diagnosis& diagnosis, const RowWording& wording) {
  return DiagnosisText(diagnosis, wording.core, [&wording](const Check& check) {
    return check.block ? ConfigLines(*check.block, wording.language) : std::vector<std::string>();
  });
}

// A failure outranks a warning whatever their order: with a warning in the second check and a
// failure in the fifth, the failure is shown.
std::string Verdict(const Diagnosis& diagnosis, const RowWording& wording) {
  if (const Check* failed = diagnosis.First(CheckStatus::kFailure)) {
    return FormatText(wording.window(kStrHwVerdictFailure), {Word(failed->line, wording.core)});
  }
  if (const Check* warned = diagnosis.First(CheckStatus::kWarning)) {
    return FormatText(wording.window(kStrHwVerdictWarning), {Word(warned->line, wording.core)});
  }
  return wording.window(kStrHwAllPassed);
}

}  // namespace tkr
