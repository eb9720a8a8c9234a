// tkr20 set: edits fields of a .tkr file in place, by the panel model's rules.
#include <algorithm>
#include <map>

#include "cli/arguments.h"
#include "cli/config_output.h"
#include "cli/config_source.h"
#include "cli/json_output.h"
#include "cli/messages.h"
#include "cli/mode_keys.h"
#include "cli/tool.h"
#include "config/panel_model.h"
#include "i18n/string_ids.h"

namespace tkr::cli {
namespace {

struct SetOptions {
  std::string file;
  std::vector<std::string> arguments;  // [SIDE] FIELD=VALUE...
  bool strict = false;
  bool json = false;
};

// The fields in the order they are applied: the rocker count and the mode
// first, since they decide what the others may be.
constexpr std::array<std::string_view, 5> kFields = {"rockers", "mode", "scene", "level", "address"};

struct Edit {
  std::optional<KeySide> side;
  std::map<std::string, std::string, std::less<>> values;  // field -> value
};

Failure Usage(std::string message) { return Failure{ExitCode::kUsage, std::move(message)}; }

std::string SeeSetHelp(const std::string& problem) { return Message(kStrCliSeeHelp, {problem, "tkr20 help set"}); }

Result<Edit> ParseEdit(const std::vector<std::string>& arguments) {
  Edit edit;
  std::size_t first = 0;
  if (!arguments.empty()) {
    edit.side = ParseKeySide(arguments[0]);
    if (edit.side) first = 1;
  }
  for (std::size_t i = first; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const std::size_t equals = argument.find('=');
    const std::string field = argument.substr(0, equals);
    if (equals == std::string::npos || std::find(kFields.begin(), kFields.end(), field) == kFields.end()) {
      return Usage(SeeSetHelp(Message(i == 0 ? kStrCliSetNoFieldOrSide : kStrCliSetNoField, {argument})));
    }
    if (!edit.values.emplace(field, argument.substr(equals + 1)).second) {
      return Usage(Message(kStrCliSetFieldTwice, {field}));
    }
  }
  if (edit.values.empty()) return Usage(SeeSetHelp(Message(kStrCliSetNoFields)));
  for (const auto& [field, value] : edit.values) {
    if (field != "rockers" && !edit.side) {
      return Usage(Message(kStrCliSetNeedsSide, {field + "=" + value}));
    }
  }
  return edit;
}

std::string Describe(PanelEdit result, KeySide side, const std::string& field, const std::string& value,
                     const PanelModel& model) {
  const std::string name(KeySideName(side));
  const std::string given = field + "=" + value;
  switch (result) {
    case PanelEdit::kDone: return {};
    case PanelEdit::kSideNotInUse: return Message(kStrCliSetSideNotInUse, {given, name});
    case PanelEdit::kFollowsSideA:
      return Message(kStrCliSetFollowsA, {given, name, KeySideName(PartnerA(side))});
    case PanelEdit::kModeNotOffered:
      return Message(kStrCliSetModeNotOffered, {given, name, ModeKeyList(FirstModeOffered(side))});
    case PanelEdit::kNoSceneList: return Message(kStrCliSetNoScene, {given, name});
    case PanelEdit::kOutOfRange: break;
  }
  if (field == "scene") {
    const int mode = ModeOf(model, side);
    return Message(kStrCliSetSceneRange, {given, std::to_string(FirstSceneNumber(mode)),
                                          std::to_string(kLastSceneNumber), kModeKeys[static_cast<std::size_t>(mode)]});
  }
  if (field == "level") return Message(kStrCliSetLevelRange, {given});
  return Message(kStrCliSetAddressRange, {given});
}

PanelEdit ApplyAddress(PanelModel& model, KeySide side, const std::string& value, bool& understood) {
  understood = true;
  if (value == "all") return SetAllDevices(model, side);
  const std::size_t colon = value.find(':');
  const std::string kind = value.substr(0, colon);
  // -1: no number after the colon (numbers are never negative).
  const int number = colon == std::string::npos ? -1 : ParseNumber(value.substr(colon + 1)).value_or(-1);
  if (kind == "device" && number >= 0) return SetDevice(model, side, number);
  if (kind == "group" && number >= 0) return SetGroup(model, side, number);
  understood = false;
  return PanelEdit::kOutOfRange;
}

// One field; an empty string when it was applied, else the usage message.
std::string ApplyField(PanelModel& model, KeySide side, const std::string& field, const std::string& value) {
  const std::string given = field + "=" + value;
  PanelEdit result = PanelEdit::kDone;
  if (field == "mode") {
    const std::optional<int> mode = ParseMode(value);
    if (!mode) return Message(kStrCliSetNoSuchMode, {given, ModeKeyList()});
    result = SetMode(model, side, *mode);
  } else if (field == "scene") {
    const std::optional<int> scene = ParseNumber(value);
    if (!scene) return Message(kStrCliSetSceneNumber, {given});
    result = SetSceneNumber(model, side, *scene);
  } else if (field == "level") {
    const std::string digits = !value.empty() && value.back() == '%' ? value.substr(0, value.size() - 1) : value;
    const std::optional<int> percent = ParseNumber(digits);
    if (!percent) return Message(kStrCliSetLevelNumber, {given});
    if (HasOwnSettings(model, side) && !HasDimValue(ModeOf(model, side))) {
      return Message(kStrCliSetLevelMode, {given});
    }
    result = SetDimPercent(model, side, *percent);
  } else if (field == "address") {
    bool understood = false;
    result = ApplyAddress(model, side, value, understood);
    if (!understood) return Message(kStrCliSetAddressForm, {given});
  }
  return Describe(result, side, field, value, model);
}

// The slots an edit of `side` may change: its own, and for an A side the B
// side that follows it or stops following it.
std::vector<std::size_t> TouchedSlots(KeySide side) {
  if (IsSideB(side)) return {Index(side)};
  return {Index(side), Index(SideB(RockerOf(side)))};
}

Result<ConfigBlock> ApplyEdit(const ConfigBlock& block, const Edit& edit) {
  PanelModel model = ModelOfBlock(block);
  if (const auto rockers = edit.values.find("rockers"); rockers != edit.values.end()) {
    if (rockers->second != "1" && rockers->second != "2") {
      return Usage(Message(kStrCliSetRockersRange, {"rockers=" + rockers->second}));
    }
    SetOneRocker(model, rockers->second == "1");
  }
  for (std::string_view field : kFields) {
    const auto found = edit.values.find(field);
    if (field == "rockers" || found == edit.values.end()) continue;
    if (std::string refusal = ApplyField(model, *edit.side, found->first, found->second); !refusal.empty()) {
      return Usage(refusal);
    }
  }
  // Encoded as the transfer encodes, but only where the edit reaches: bytes
  // of the other sides stay exactly as the file has them.
  ConfigBlock encoded = block;
  EncodeModel(model, encoded);
  ConfigBlock result = block;
  if (edit.values.count("rockers") != 0) result[kRockerByteIndex] = encoded[kRockerByteIndex];
  if (edit.side) {
    for (std::size_t slot : TouchedSlots(*edit.side)) {
      result[AddressByteIndex(slot)] = encoded[AddressByteIndex(slot)];
      result[FunctionByteIndex(slot)] = encoded[FunctionByteIndex(slot)];
    }
  }
  return result;
}

Outcome RunSet(Tool& tool, const SetOptions& options) {
  const Result<Edit> edit = ParseEdit(options.arguments);
  if (auto* failure = std::get_if<Failure>(&edit)) return *failure;
  if (options.file == kStandardInput) return Usage(Message(kStrCliSetNotStdin));
  const Result<ConfigBlock> block =
      LoadConfigFile(options.file, tool.context().in, tool.ReadingRulesOf(options.strict));
  if (auto* failure = std::get_if<Failure>(&block)) return *failure;
  const Result<ConfigBlock> edited = ApplyEdit(std::get<ConfigBlock>(block), std::get<Edit>(edit));
  if (auto* failure = std::get_if<Failure>(&edited)) {
    return Failure{failure->code, Message(kStrCliSetUnchanged, {failure->message, options.file}), {}, options.file};
  }
  if (Status failure = SaveConfigFile(options.file, std::get<ConfigBlock>(edited))) return *failure;
  if (options.json) {
    const auto changes =
        Differences(ViewOf(std::get<ConfigBlock>(block)), ViewOf(std::get<ConfigBlock>(edited)), UiLanguage::English);
    PrintJson(tool.out(), {{"file", options.file},
                           {"changes", DifferencesJson(changes)},
                           {"block", ConfigJson(ViewOf(std::get<ConfigBlock>(edited)))["block"]}});
  }
  return Outcome::Confirmed();
}

std::string SetHelp() {
  return Message(kStrCliHelpSetFields, {ModeKeyList()}) + "\n\n" + ExitCodeHelp();
}

}  // namespace

CommandAction AddSetCommand(CLI::App& app, Tool& tool) {
  auto options = std::make_shared<SetOptions>();
  CLI::App* command = app.add_subcommand("set", Message(kStrCliHelpSet));
  command->add_option("file", options->file, Message(kStrCliHelpSetFile))->required()->type_name("FILE.tkr");
  command->add_option("edits", options->arguments, Message(kStrCliHelpSetEdits))
      ->required()
      ->type_name("[SIDE] FIELD=VALUE");
  AddJsonFlag(*command, options->json);
  AddStrictFlag(*command, options->strict);
  command->footer(SetHelp());
  return [&tool, options] { return RunSet(tool, *options); };
}

}  // namespace tkr::cli
