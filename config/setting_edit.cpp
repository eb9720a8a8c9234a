#include "config/setting_edit.h"

#include <algorithm>
#include <array>

#include "config/mode_keys.h"
#include "config/panel_model.h"

namespace tkr {
namespace {

// The fields in the order they are applied: the rocker count and the mode
// first, since they decide what the others may be.
constexpr std::array<std::string_view, 5> kFields = {"rockers", "mode", "scene", "level", "address"};

SettingRefusal Refused(std::string message) { return SettingRefusal{std::move(message), false}; }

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
    const int mode = ModeOf(model, side);
    return given + " is out of range: " + std::to_string(FirstSceneNumber(mode)) + ".." +
           std::to_string(kLastSceneNumber) + " for " + std::string(kModeKeys[static_cast<std::size_t>(mode)]);
  }
  if (field == "level") return given + " is out of range: 0..100 (%)";
  return given + " is out of range: device:0..63 or group:0..15";
}

PanelEdit ApplyAddress(PanelModel& model, KeySide side, const std::string& value, bool& understood) {
  understood = true;
  if (value == "all") return SetAllDevices(model, side);
  const std::size_t colon = value.find(':');
  const std::string kind = value.substr(0, colon);
  // -1: no number after the colon (numbers are never negative).
  const int number = colon == std::string::npos ? -1 : ParseDecimal(value.substr(colon + 1)).value_or(-1);
  if (kind == "device" && number >= 0) return SetDevice(model, side, number);
  if (kind == "group" && number >= 0) return SetGroup(model, side, number);
  understood = false;
  return PanelEdit::kOutOfRange;
}

// One field; an empty string when it was applied, else the refusal.
std::string ApplyField(PanelModel& model, KeySide side, const std::string& field, const std::string& value) {
  const std::string given = field + "=" + value;
  PanelEdit result = PanelEdit::kDone;
  if (field == "mode") {
    const std::optional<int> mode = ParseMode(value);
    if (!mode) return given + ": no such mode; the modes are " + ModeKeyList();
    result = SetMode(model, side, *mode);
  } else if (field == "scene") {
    const std::optional<int> scene = ParseDecimal(value);
    if (!scene) return given + ": the scene is a number";
    result = SetSceneNumber(model, side, *scene);
  } else if (field == "level") {
    const std::string digits = !value.empty() && value.back() == '%' ? value.substr(0, value.size() - 1) : value;
    const std::optional<int> percent = ParseDecimal(digits);
    if (!percent) return given + ": the level is a number of percent 0..100";
    if (HasOwnSettings(model, side) && !HasDimValue(ModeOf(model, side))) {
      return given + ": only the mode direct-level has a level; add mode=direct-level";
    }
    result = SetDimPercent(model, side, *percent);
  } else if (field == "address") {
    bool understood = false;
    result = ApplyAddress(model, side, value, understood);
    if (!understood) return given + ": the address is all, device:N (0..63) or group:N (0..15)";
  }
  return Describe(result, side, field, value, model);
}

// The slots an edit of `side` may change: its own, and for an A side the B
// side that follows it or stops following it.
std::vector<std::size_t> TouchedSlots(KeySide side) {
  if (IsSideB(side)) return {Index(side)};
  return {Index(side), Index(SideB(RockerOf(side)))};
}

}  // namespace

std::vector<std::string> SettingWords(std::string_view text) {
  std::vector<std::string> words;
  std::size_t pos = 0;
  while ((pos = text.find_first_not_of(" \t\r\n", pos)) != std::string_view::npos) {
    const std::size_t end = std::min(text.find_first_of(" \t\r\n", pos), text.size());
    words.emplace_back(text.substr(pos, end - pos));
    pos = end;
  }
  return words;
}

std::variant<SettingEdit, SettingRefusal> ParseSettingEdit(const std::vector<std::string>& words, bool needsSide) {
  SettingEdit edit;
  std::size_t first = 0;
  if (!words.empty()) {
    edit.side = ParseKeySide(words[0]);
    if (edit.side) first = 1;
  }
  for (std::size_t i = first; i < words.size(); ++i) {
    const std::string& word = words[i];
    const std::size_t equals = word.find('=');
    const std::string field = word.substr(0, equals);
    if (equals == std::string::npos || std::find(kFields.begin(), kFields.end(), field) == kFields.end()) {
      return SettingRefusal{"'" + word + "' is no FIELD=VALUE with a field rockers, mode, scene, level or address" +
                                (i == 0 ? std::string(" (nor a key side 1A, 1B, 2A or 2B)") : std::string()),
                            true};
    }
    if (!edit.values.emplace(field, word.substr(equals + 1)).second) {
      return Refused("the field " + field + " is given twice; give each field once");
    }
  }
  if (edit.values.empty() && needsSide) return SettingRefusal{"no FIELD=VALUE given", true};
  for (const auto& [field, value] : edit.values) {
    if (field != "rockers" && !edit.side && needsSide) {
      return Refused(field + "=" + value + " needs a key side: name 1A, 1B, 2A or 2B before the fields");
    }
  }
  return edit;
}

std::variant<ConfigBlock, SettingRefusal> ApplySettingEdit(const ConfigBlock& block, const SettingEdit& edit) {
  PanelModel model = ModelOfBlock(block);
  if (const auto rockers = edit.values.find("rockers"); rockers != edit.values.end()) {
    if (rockers->second != "1" && rockers->second != "2") {
      return Refused("rockers=" + rockers->second + " is out of range: 1 or 2");
    }
    SetOneRocker(model, rockers->second == "1");
  }
  for (std::string_view field : kFields) {
    const auto found = edit.values.find(field);
    if (field == "rockers" || found == edit.values.end()) continue;
    if (!edit.side) return Refused(found->first + "=" + found->second + " needs a key side");
    if (std::string refusal = ApplyField(model, *edit.side, found->first, found->second); !refusal.empty()) {
      return Refused(refusal);
    }
  }
  // Encoded as the transfer encodes, but only where the edit reaches: bytes
  // of the other sides stay exactly as the block has them.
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

}  // namespace tkr
