#include "ui/hardware_check/check_rows.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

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
    rows.push_back({std::nullopt, cells[0], FormatText(wording.window(kStrHwBusDevice), {cells[1], cells[2]}), {}});
  }
  return rows;
}

std::string AddressingText(const KeySideFacts& facts, const RowWording& wording) {
  switch (facts.addressing) {
    case kAddressingAll: return Core(wording, kStrAddressAll);
    case kAddressingSingle: return Core(wording, kStrAddressSingle) + " " + std::to_string(facts.device);
    case kAddressingGroup: return Core(wording, kStrAddressGroup) + " " + std::to_string(facts.group);
    default: return {};
  }
}

std::string SideText(const KeySideFacts& facts, const RowWording& wording) {
  if (facts.followsSideA) {
    return FormatText(wording.window(kStrHwFollowsA), {Core(wording, kStrKeySideCaptions[Index(PartnerA(facts.side))])});
  }
  std::string text = ModeNameOf(wording.language, facts.mode);
  if (HasSceneList(facts.mode) && facts.sceneNumber != kNoSelection) {
    text += ", " + ScenePrefixOf(wording.language, facts.mode) + " " + std::to_string(facts.sceneNumber);
  }
  if (HasDimValue(facts.mode)) text += ", " + std::to_string(facts.dimPercent) + " %";
  const std::string addressing = AddressingText(facts, wording);
  return addressing.empty() ? text : text + ", " + addressing;
}

}  // namespace

void SplitAdvice(const std::string& line, CheckStatus status, std::string& found, std::string& toDo) {
  const std::size_t advice = status == CheckStatus::kOk ? std::string::npos : line.rfind("; ");
  found = line.substr(0, advice);
  toDo = advice == std::string::npos ? std::string() : line.substr(advice + 2);
}

std::vector<CheckRow> BlockRows(const ConfigBlock& block, const RowWording& wording) {
  const PanelModel model = ModelOfBlock(block);
  std::vector<CheckRow> rows = {
      {std::nullopt, wording.window(kStrHwRockers), Core(wording, ShowsOneRocker(model) ? kStrOneRocker : kStrTwoRockers), {}}};
  for (KeySide side : kKeySides) {
    const KeySideFacts facts = FactsOf(model, side);
    if (!facts.inUse) continue;
    rows.push_back({std::nullopt, Core(wording, kStrKeySideCaptions[Index(side)]), SideText(facts, wording), {}});
  }
  return rows;
}

std::vector<CheckRow> RowsOf(const Diagnosis& diagnosis, const RowWording& wording) {
  std::vector<CheckRow> rows;
  for (const Check& check : diagnosis.Checks()) {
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

std::string CopiedText(const Diagnosis& diagnosis, const RowWording& wording) {
  return DiagnosisText(diagnosis, wording.core, [&wording](const Check& check) {
    std::vector<std::string> lines;
    if (!check.block) return lines;
    for (const CheckRow& row : BlockRows(*check.block, wording)) lines.push_back(row.check + '\t' + row.found);
    return lines;
  });
}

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
