// tkr20 set: edits fields of a .tkr file in place, by the panel model's rules.
#include <algorithm>
#include <map>

#include "cli/arguments.h"
#include "cli/config_source.h"
#include "cli/mode_keys.h"
#include "cli/tool.h"
#include "config/panel_model.h"

namespace tkr::cli {
namespace {

struct SetOptions {
  std::string file;
  std::vector<std::string> arguments;  // [SIDE] FIELD=VALUE...
};

// The fields in the order they are applied: the rocker count and the mode
// first, since they decide what the others may be.
constexpr std::array<std::string_view, 5> kFields = {"rockers", "mode", "scene", "level", "address"};

// The side may be empty only if rockers is the sole field; ParseEdit sees to that, and ApplyEdit
// relies on it when it dereferences the side.
struct Edit {
  std::optional<KeySide> side;
  // The transparent comparison lets find take the string_views of kFields. The map sorts by name,
  // so neither its order nor the typed order decides how fields are applied.
  std::map<std::string, std::string, std::less<>> values;  // field -> value
};

Failure Usage(std::string message) { return Failure{ExitCode::kUsage, std::move(message)}; }

Result<Edit> ParseEdit(const std::vector<std::string>& arguments) {
  Edit edit;
  std::size_t first = 0;
  if (!arguments.empty()) {
    // Anything that is not a side stays in place and is read as a field. A mistyped "3A" thus ends
    // in the message below, which mentions key sides for the first argument only.
    edit.side = ParseKeySide(arguments[0]);
    if (edit.side) first = 1;
  }
  for (std::size_t i = first; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const std::size_t equals = argument.find('=');
    // Without an equals sign this is the whole argument, so a bare "mode" would pass as a field
    // name; the npos test below refuses it.
    const std::string field = argument.substr(0, equals);
    if (equals == std::string::npos || std::find(kFields.begin(), kFields.end(), field) == kFields.end()) {
      return Usage("'" + argument + "' is no FIELD=VALUE with a field rockers, mode, scene, level or address" +
                   (i == 0 ? std::string(" (nor a key side 1A, 1B, 2A or 2B)") : std::string()) +
                   "; see tkr20 set --help");
    }
    // emplace keeps the earlier value and reports false, which is how a repeated field is noticed.
    // Only the first equals sign splits, so any later one belongs to the value.
    if (!edit.values.emplace(field, argument.substr(equals + 1)).second) {
      return Usage("the field " + field + " is given twice; give each field once");
    }
  }
  if (edit.values.empty()) return Usage("no FIELD=VALUE given; see tkr20 set --help");
  for (const auto& [field, value] : edit.values) {
    // The rocker count belongs to the whole switch; the other fields belong to one side.
    if (field != "rockers" && !edit.side) {
      return Usage(field + "=" + value + " needs a key side: name 1A, 1B, 2A or 2B before the fields");
    }
  }
  return edit;
}

// Turns the model's answer into a usage message, empty for success. The cases about the side or
// its mode are worded alike for the fields; kOutOfRange leaves the switch, because the permitted
// range depends on the field.
std::string Describe(PanelEdit result, KeySide side, const std::string& field, const std::string& value,
                     const PanelModel& model) {
  const std::string name(KeySideName(side));
  const std::string given = field + "=" + value;
  switch (result) {
    case PanelEdit::kDone: return {};
    case PanelEdit::kSideNotInUse:
      return given + ": " + name + " has no meaning on a one-rocker switch; add rockers=2 to use rocker 2";
    case PanelEdit::kFollowsSideA:
      return given + ": " + name + " follows " + std::string(KeySideName(PartnerA(side))) +
             ", which is in a two-button mode; give " + std::string(KeySideName(PartnerA(side))) +
             " a one-button mode first";
    case PanelEdit::kModeNotOffered:
      return given + ": " + name + " offers the modes " + ModeKeyList(FirstModeOffered(side));
    case PanelEdit::kNoSceneList:
      return given + ": the mode of " + name + " has no scene; scenes belong to go-to-scene (0..15) and "
             "jump-scenes (1..15)";
    case PanelEdit::kOutOfRange: break;
  }
  if (field == "scene") {
    // The lower bound follows the mode the side has now, including one set earlier in the same
    // command: scene=0 suits go-to-scene but is out of range for jump-scenes.
    const int mode = ModeOf(model, side);
    return given + " is out of range: " + std::to_string(FirstSceneNumber(mode)) + ".." +
           std::to_string(kLastSceneNumber) + " for " + std::string(kModeKeys[static_cast<std::size_t>(mode)]);
  }
  if (field == "level") return given + " is out of range: 0..100 (%)";
  return given + " is out of range: device:0..63 or group:0..15";
}

// Separates text that cannot be read from a number the model refuses. "device:x" clears
// `understood`, while "device:64" leaves it set and returns the model's own answer.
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
  // Only a filler: the caller checks `understood` before it looks at the result.
  return PanelEdit::kOutOfRange;
}

// One field; an empty string when it was applied, else the usage message.
std::string ApplyField(PanelModel& model, KeySide side, const std::string& field, const std::string& value) {
  const std::string given = field + "=" + value;
  PanelEdit result = PanelEdit::kDone;
  if (field == "mode") {
    const std::optional<int> mode = ParseMode(value);
    if (!mode) return given + ": no such mode; the modes are " + ModeKeyList();
    result = SetMode(model, side, *mode);
  } else if (field == "scene") {
    const std::optional<int> scene = ParseNumber(value);
    if (!scene) return given + ": the scene is a number";
    result = SetSceneNumber(model, side, *scene);
  } else if (field == "level") {
    // One trailing percent sign is dropped, so "50%" and "50" are the same; "%" alone becomes
    // empty and is refused as no number.
    const std::string digits = !value.empty() && value.back() == '%' ? value.substr(0, value.size() - 1) : value;
    const std::optional<int> percent = ParseNumber(digits);
    if (!percent) return given + ": the level is a number of percent 0..100";
    // Asked only of a side with its own settings. For a side that follows its A side or is not in
    // use, the mode is not the real obstacle, so SetDimPercent answers and Describe words the
    // reason.
    if (HasOwnSettings(model, side) && !HasDimValue(ModeOf(model, side))) {
      return given + ": only the mode direct-level has a level; add mode=direct-level";
    }
    result = SetDimPercent(model, side, *percent);
  } else if (field == "address") {
    bool understood = false;
    result = ApplyAddress(model, side, value, understood);
    // Has to come before Describe, which would call unreadable text out of range.
    if (!understood) return given + ": the address is all, device:N (0..63) or group:N (0..15)";
  }
  return Describe(result, side, field, value, model);
}

// The slots an edit of `side` may change: its own, and for an A side the B
// side that follows it or stops following it.
std::vector<std::size_t> TouchedSlots(KeySide side) {
  if (IsSideB(side)) return {Index(side)};
  // For 1A these are the slots of 1A and 1B: a new mode on the A side can change what the B side's
  // bytes must hold.
  return {Index(side), Index(SideB(RockerOf(side)))};
}

// Works on copies and returns a block only if every field was accepted, so a refused edit leaves
// nothing half done.
Result<ConfigBlock> ApplyEdit(const ConfigBlock& block, const Edit& edit) {
  PanelModel model = ModelOfBlock(block);
  if (const auto rockers = edit.values.find("rockers"); rockers != edit.values.end()) {
    if (rockers->second != "1" && rockers->second != "2") {
      return Usage("rockers=" + rockers->second + " is out of range: 1 or 2");
    }
    // Done ahead of the other fields, so one command can set rockers=2 and also edit a side of
    // rocker 2.
    SetOneRocker(model, rockers->second == "1");
  }
  // For "1A scene=3 mode=jump-scenes" the mode is set first although it was typed last, and the
  // scene is then judged by the new mode.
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
  // Encoding can rewrite bytes the user did not mention, so its output is only a source from which
  // the touched bytes are picked.
  EncodeModel(model, encoded);
  ConfigBlock result = block;
  // Without a side this is the only byte taken over. After rockers=1 the bytes of rocker 2 remain
  // in the file, and a later rockers=2 finds them again.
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
  // The arguments are parsed before the file is opened, so a malformed command is reported even if
  // the file does not exist.
  const Result<Edit> edit = ParseEdit(options.arguments);
  if (auto* failure = std::get_if<Failure>(&edit)) return *failure;
  if (options.file == kStandardInput) return Usage("set edits a file in place; name a .tkr file, not -");
  const Result<ConfigBlock> block = LoadConfigFile(options.file, tool.context().in);
  if (auto* failure = std::get_if<Failure>(&block)) return *failure;
  const Result<ConfigBlock> edited = ApplyEdit(std::get<ConfigBlock>(block), std::get<Edit>(edit));
  if (auto* failure = std::get_if<Failure>(&edited)) {
    // The promise holds because the file is written only after the whole edit has succeeded.
    return Failure{failure->code, failure->message + "; " + options.file + " is unchanged"};
  }
  if (Status failure = SaveConfigFile(options.file, std::get<ConfigBlock>(edited))) return *failure;
  return ExitCode::kSuccess;
}

// The ranges are typed out here and in the messages above, not derived from the model, so a change
// to the model's limits has to be repeated in these texts. Mode names come from ModeKeyList.
std::string SetHelp() {
  return "Fields (after SIDE, one of 1A, 1B, 2A, 2B):\n"
         "  mode=MODE           " + ModeKeyList() + ";\n"
         "                      B sides offer modes 2..7; in modes 0 and 1 the B side follows its A side\n"
         "  scene=N             go-to-scene: 0..15; jump-scenes: 1..15 (the last scene of the range)\n"
         "  level=P             direct-level: dim value 0..100 (%)\n"
         "  address=ADDR        all, device:N (short address 0..63) or group:N (0..15)\n"
         "  rockers=1|2         the rocker count; needs no SIDE\n"
         "Examples:\n"
         "  tkr20 set a.tkr 2B mode=direct-level level=50 address=device:5\n"
         "  tkr20 set a.tkr rockers=1\n\n" +
         ExitCodeHelp();
}

}  // namespace

CommandAction AddSetCommand(CLI::App& app, Tool& tool) {
  auto options = std::make_shared<SetOptions>();
  CLI::App* command = app.add_subcommand(
      "set", "edit fields of a .tkr file in place, atomically, by the window's panel rules; a value out of range "
             "or a mode the side does not offer is refused (exit 2) and the file stays unchanged");
  command->add_option("file", options->file, "the .tkr file to edit")->required()->type_name("FILE.tkr");
  // Side and fields arrive as one list, since the side is optional; ParseEdit tells them apart.
  command->add_option("edits", options->arguments, "the key side, then the fields to set (listed below)")
      ->required()
      ->type_name("[SIDE] FIELD=VALUE");
  command->footer(SetHelp());
  return [&tool, options] { return RunSet(tool, *options); };
}

}  // namespace tkr::cli
