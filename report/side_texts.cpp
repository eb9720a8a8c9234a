/*
 * Turns one key side of a configuration block into the words shown for it. DescribeSide converts
 * the block to the panel model, takes the facts of the side from it and sorts the side into one of
 * three states. A side with settings of its own gets mode, setting and devices through the
 * helpers; the other two states get a note instead. Numbers below zero and unknown addressing come
 * out as a dash.
 */
#include "report/side_texts.h"

#include "config/panel_model.h"
#include "i18n/string_ids.h"

namespace tkr {

namespace {

std::string Text(UiLanguage language, unsigned id) { return std::string(TextOf(language, id)); }

constexpr std::string_view kDash = "\xE2\x80\x93";  // a value the panels would show as no selection

// Zero is a real number here and prints as "0"; -1 gives the dash.
std::string NumberOrDash(int number) { return number < 0 ? std::string(kDash) : std::to_string(number); }

std::string Numbered(UiLanguage language, unsigned id, int number) {
  return Text(language, id) + " " + NumberOrDash(number);
}

std::string DevicesOf(const KeySideFacts& facts, UiLanguage language) {
  switch (facts.addressing) {
    case kAddressingAll: return Text(language, kStrAddressAll);
    case kAddressingSingle: return Numbered(language, kStrAddressSingle, facts.device);
    case kAddressingGroup: return Numbered(language, kStrAddressGroup, facts.group);
    default: return std::string(kDash);
  }
}

// Leaves both texts empty for a mode with neither a scene list nor a dim value; the picture then
// drops the setting line.
void DescribeSetting(const KeySideFacts& facts, UiLanguage language, SideTexts& texts) {
  if (HasSceneList(facts.mode)) {
    texts.settingLabel = Text(language, kStrSceneLabel);
    texts.setting = ScenePrefixOf(language, facts.mode) + " " + NumberOrDash(facts.sceneNumber);
  } else if (HasDimValue(facts.mode)) {
    texts.settingLabel = Text(language, kStrDimValueLabel);
    texts.setting = std::to_string(facts.dimPercent) + " %";
  }
}

}  // namespace

// Takes off one colon at most: "Szene:" becomes "Szene", and empty text stays empty.
std::string WithoutColon(std::string_view text) {
  if (!text.empty() && text.back() == ':') text.remove_suffix(1);
  return std::string(text);
}

SideTexts DescribeSide(const ConfigBlock& block, KeySide side, UiLanguage language) {
  SideTexts texts;
  texts.name = KeySideName(side);
  texts.heading = Text(language, kStrKeySideCaptions[Index(side)]);
  texts.devicesLabel = Text(language, kStrDevicesLabel);
  // The block as the window's panels would show it after a read-out.
  const KeySideFacts facts = FactsOf(ModelOfBlock(block), side);
  // Tested before followsSideA, so a side not in use is reported as such even if it also follows
  // side A.
  if (!facts.inUse) {
    texts.state = SideState::kNotInUse;
    texts.note = Text(language, kStrReportNotInUse);
  } else if (facts.followsSideA) {
    texts.state = SideState::kFollowsA;
    texts.note = Text(language, kStrReportFollowsSideA);
  } else {
    texts.mode = facts.mode < 0 ? std::string(kDash) : ModeNameOf(language, facts.mode);
    DescribeSetting(facts, language, texts);
    texts.devices = DevicesOf(facts, language);
  }
  return texts;
}

}  // namespace tkr
