/*
 * Turns words of the set syntax into an edit and applies that edit to a copy of a block.
 * ParseSettingEdit sorts the words into a side and a field map without looking at a block;
 * ApplySettingEdit then shows the block as a PanelModel, applies the fields in the order of
 * kSettingFields, encodes the model and copies back only the bytes the edit reaches. The first
 * refusal ends either step and is returned in place of a result. It holds a text id and arguments,
 * which SettingRefusalText puts into a language.
 */
#include "config/setting_edit.h"

#include <algorithm>
#include <array>

#include "config/mode_keys.h"
#include "config/panel_model.h"
#include "i18n/format_text.h"
#include "i18n/string_ids.h"
#include "i18n/text_id.h"
#include "i18n/text_table.h"

namespace tkr {
namespace {

// A refusal whose arguments fill its text's places; `syntax` as SettingRefusal's.
template <std::size_t N>
SettingRefusal Refused(std::type_identity_t<TextId<N>> text, const std::string_view (&args)[N], bool syntax = false) {
  // N comes from the argument list alone, since type_identity_t keeps `text` out of the deduction;
  // the text must then fit TextId of that same N. The views are copied into strings, so
  // temporaries may be passed as arguments.
  return SettingRefusal{text.id, std::vector<std::string>(std::begin(args), std::end(args)), syntax};
}
SettingRefusal Refused(TextId<0> text, bool syntax) { return SettingRefusal{text.id, {}, syntax}; }

// No refusal: the field was applied.
const SettingRefusal kApplied{};

// Turns the outcome of a panel edit into a refusal, or into kApplied, whose text 0 tells
// ApplySettingEdit to go on. kOutOfRange does not say which value was meant, so `field` chooses
// the text after the switch.
SettingRefusal Describe(PanelEdit result, KeySide side, const std::string& field, const std::string& value,
                        const PanelModel& model) {
  const std::string name(KeySideName(side));
  const std::string given = field + "=" + value;
  switch (result) {
    case PanelEdit::kDone: return kApplied;
    case PanelEdit::kSideNotInUse: return Refused(kStrCliSetSideNotInUse, {given, name});
    case PanelEdit::kFollowsSideA: {
      const std::string sideA(KeySideName(PartnerA(side)));
      return Refused(kStrCliSetFollowsA, {given, name, sideA, sideA});
    }
    case PanelEdit::kModeNotOffered:
      return Refused(kStrCliSetModeNotOffered, {given, name, ModeKeyList(FirstModeOffered(side))});
    case PanelEdit::kNoSceneList: return Refused(kStrCliSetNoScene, {given, name});
    case PanelEdit::kOutOfRange: break;
  }
  if (field == "scene") {
    // A mode without a scene list gives kNoSceneList instead, so `mode` is a scene mode here and
    // can index kModeKeys. For scene=0 in mode 5 the range named starts at 1.
    const int mode = ModeOf(model, side);
    return Refused(kStrCliSetSceneRange, {given, std::to_string(FirstSceneNumber(mode)),
                                          std::to_string(kLastSceneNumber),
                                          std::string(kModeKeys[static_cast<std::size_t>(mode)])});
  }
  if (field == "level") return Refused(kStrCliSetLevelRange, {given});
  return Refused(kStrCliSetAddressRange, {given});
}

// `understood` separates a malformed value from one out of range: "device:64" has the right form
// and is refused by SetDevice, while "device" or "device:x" leaves it false, and the caller then
// ignores the returned result.
PanelEdit ApplyAddress(PanelModel& model, KeySide side, const std::string& value, bool& understood) {
  understood = true;
  if (value == "all") return SetAllDevices(model, side);
  const std::size_t colon = value.find(':');
  // Without a colon this is the whole value, and the number below becomes -1, so a bare "group"
  // matches neither kind.
  const std::string kind = value.substr(0, colon);
  // -1: no number after the colon (numbers are never negative).
  const int number = colon == std::string::npos ? -1 : ParseDecimal(value.substr(colon + 1)).value_or(-1);
  if (kind == "device" && number >= 0) return SetDevice(model, side, number);
  if (kind == "group" && number >= 0) return SetGroup(model, side, number);
  understood = false;
  return PanelEdit::kOutOfRange;
}

// One field; `text` 0 when it was applied, else the refusal.
SettingRefusal ApplyField(PanelModel& model, KeySide side, const std::string& field, const std::string& value) {
  const std::string given = field + "=" + value;
  PanelEdit result = PanelEdit::kDone;
  if (field == "mode") {
    const std::optional<int> mode = ParseMode(value);
    if (!mode) return Refused(kStrCliSetNoSuchMode, {given, ModeKeyList()});
    result = SetMode(model, side, *mode);
  } else if (field == "scene") {
    const std::optional<int> scene = ParseDecimal(value);
    if (!scene) return Refused(kStrCliSetSceneNumber, {given});
    result = SetSceneNumber(model, side, *scene);
  } else if (field == "level") {
    // One trailing percent sign is accepted: "50%" and "50" both give the digits "50".
    const std::string digits = !value.empty() && value.back() == '%' ? value.substr(0, value.size() - 1) : value;
    const std::optional<int> percent = ParseDecimal(digits);
    if (!percent) return Refused(kStrCliSetLevelNumber, {given});
    // The model keeps a dim percent in every mode, so a level that the mode would not write has to
    // be refused here. A side without settings of its own skips this test and is left to
    // SetDimPercent.
    if (HasOwnSettings(model, side) && !HasDimValue(ModeOf(model, side))) return Refused(kStrCliSetLevelMode, {given});
    result = SetDimPercent(model, side, *percent);
  } else if (field == "address") {
    bool understood = false;
    result = ApplyAddress(model, side, value, understood);
    if (!understood) return Refused(kStrCliSetAddressForm, {given});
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
    // The last word has no blank after it; min turns npos into the end of the text. Text of blanks
    // alone gives no words.
    const std::size_t end = std::min(text.find_first_of(" \t\r\n", pos), text.size());
    words.emplace_back(text.substr(pos, end - pos));
    pos = end;
  }
  return words;
}

// A side is recognised only as the first word. With `needsSide` false, an empty edit and side
// fields without a side pass here; ApplySettingEdit still refuses the latter.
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
    const bool known = std::find(kSettingFields.begin(), kSettingFields.end(), field) != kSettingFields.end();
    if (equals == std::string::npos || !known) {
      // The first word gets here only if it was not read as a side, so its text covers both
      // possibilities.
      return i == 0 ? Refused(kStrCliSetNoFieldOrSide, {word}, true) : Refused(kStrCliSetNoField, {word}, true);
    }
    // emplace does not overwrite, so a repeated field is refused, even with the same value. The
    // value is all that follows the first equals sign and may be empty.
    if (!edit.values.emplace(field, word.substr(equals + 1)).second) {
      return Refused(kStrCliSetFieldTwice, {field});
    }
  }
  if (edit.values.empty() && needsSide) return Refused(kStrCliSetNoFields, true);
  // The map is sorted by name, so with several fields and no side, the refusal names the
  // alphabetically first one other than rockers.
  for (const auto& [field, value] : edit.values) {
    if (field != "rockers" && !edit.side && needsSide) {
      return Refused(kStrCliSetNeedsSide, {field + "=" + value});
    }
  }
  return edit;
}

std::variant<ConfigBlock, SettingRefusal> ApplySettingEdit(const ConfigBlock& block, const SettingEdit& edit) {
  PanelModel model = ModelOfBlock(block);
  if (const auto rockers = edit.values.find("rockers"); rockers != edit.values.end()) {
    if (rockers->second != "1" && rockers->second != "2") {
      return Refused(kStrCliSetRockersRange, {"rockers=" + rockers->second});
    }
    // Comes before the side's fields because it decides whether rocker 2 is in use: on a
    // one-rocker block, rockers=2 lets the same edit set a side of rocker 2.
    SetOneRocker(model, rockers->second == "1");
  }
  // Walks kSettingFields rather than the map, whose alphabetical order would apply level and
  // address before mode. "level=50 mode=..." is thus judged by the new mode, whatever the order of
  // the words.
  for (std::string_view field : kSettingFields) {
    const auto found = edit.values.find(field);
    if (field == "rockers" || found == edit.values.end()) continue;
    if (!edit.side) return Refused(kStrCliSetNeedsSide, {found->first + "=" + found->second});
    if (SettingRefusal refusal = ApplyField(model, *edit.side, found->first, found->second); refusal.text != 0) {
      return refusal;
    }
  }
  // Encoded as the transfer encodes, but only where the edit reaches: bytes
  // of the other sides stay exactly as the block has them.
  ConfigBlock encoded = block;
  EncodeModel(model, encoded);
  ConfigBlock result = block;
  // Without rockers= the byte stays as the block has it, even a value above 1.
  if (edit.values.count("rockers") != 0) result[kRockerByteIndex] = encoded[kRockerByteIndex];
  if (edit.side) {
    for (std::size_t slot : TouchedSlots(*edit.side)) {
      result[AddressByteIndex(slot)] = encoded[AddressByteIndex(slot)];
      result[FunctionByteIndex(slot)] = encoded[FunctionByteIndex(slot)];
    }
  }
  return result;
}

std::string SettingRefusalText(const SettingRefusal& refusal, UiLanguage language) {
  return FormatText(TextOf(language, refusal.text), refusal.args);
}

}  // namespace tkr
