/*
 * Turns two configuration blocks into one line of text that names their differences. Both blocks
 * go through DescribeSide, and the resulting words are compared, not the bytes, so a difference is
 * listed only where a reader would see one. The bytes themselves count only when no such
 * difference was found.
 */
#include "ui/commissioning/audit_words.h"

#include "block/key_side.h"
#include "i18n/string_ids.h"
#include "report/side_texts.h"

namespace tkr {
namespace {

// What a side does, on one line: its mode, setting and devices, or its note.
std::string SideLine(const SideTexts& side) {
  if (side.state != SideState::kOwn) return side.note;
  std::string line = side.mode;
  if (!side.setting.empty()) line += ", " + side.setting;
  return line + ", " + side.devices;
}

// The rocker count is read off side 2A: where it is not in use, the switch has one rocker.
bool OneRocker(const ConfigBlock& block, UiLanguage language) {
  return DescribeSide(block, KeySide::k2A, language).state == SideState::kNotInUse;
}

}  // namespace

std::string AuditDifferencesText(const ConfigBlock& planned, const ConfigBlock& found, const SayText& say,
                                 UiLanguage language) {
  std::string text;
  const auto add = [&](const std::string& part, const std::string& is, const std::string& was) {
    // The found value comes before the planned one, in the order the message's placeholders take
    // them.
    text += (text.empty() ? "" : "; ") + say(MessageOf<3>(kStrRunDifference, {part, is, was}));
  };
  const auto rockers = [&](const ConfigBlock& block) {
    return OneRocker(block, language) ? say(MessageOf(kStrOneRocker)) : say(MessageOf(kStrTwoRockers));
  };
  if (OneRocker(planned, language) != OneRocker(found, language)) {
    add(say(MessageOf(kStrRunRockers)) + ":", rockers(found), rockers(planned));
  }
  for (KeySide side : kKeySides) {
    const SideTexts is = DescribeSide(found, side, language);
    const SideTexts was = DescribeSide(planned, side, language);
    if (SideLine(is) != SideLine(was)) add(is.name + ":", SideLine(is), SideLine(was));
  }
  // Identical blocks leave the text empty.
  if (text.empty() && planned != found) text = say(MessageOf(kStrRunOtherBytes));
  return text;
}

}  // namespace tkr
