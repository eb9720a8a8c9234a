#include "report/side_texts.h"

#include "config/key_side_codec.h"
#include "i18n/string_ids.h"
#include "report/panel_facts.h"

namespace tkr {

namespace {

constexpr std::string_view kSideNames[kKeySideCount] = {"1A", "1B", "2A", "2B"};

std::string Text(UiLanguage language, unsigned id) { return std::string(TextOf(language, id)); }

std::string DevicesOf(const DecodedKeySide& decoded, UiLanguage language) {
  switch (decoded.addressing) {
    case kAddressingSingle: return Text(language, kStrAddressSingle) + " " + std::to_string(decoded.singleAddress);
    case kAddressingGroup: return Text(language, kStrAddressGroup) + " " + std::to_string(decoded.group);
    default: return Text(language, kStrAddressAll);
  }
}

void DescribeSetting(const DecodedKeySide& decoded, UiLanguage language, SideTexts& texts) {
  if (decoded.mode == kModeSceneRecall || decoded.mode == kModeSceneRange) {
    texts.settingLabel = Text(language, kStrSceneLabel);
    texts.setting = ScenePrefixOf(language, decoded.mode) + " " + std::to_string(decoded.sceneNumber);
  } else if (decoded.mode == kModeDirectLevel) {
    texts.settingLabel = Text(language, kStrDimValueLabel);
    texts.setting = std::to_string(decoded.dimPercent) + " %";
  }
}

}  // namespace

std::string WithoutColon(std::string_view text) {
  if (!text.empty() && text.back() == ':') text.remove_suffix(1);
  return std::string(text);
}

SideTexts DescribeSide(const ConfigBlock& block, KeySide side, UiLanguage language) {
  SideTexts texts;
  texts.name = kSideNames[Index(side)];
  texts.heading = Text(language, kStrKeySideCaptions[Index(side)]);
  texts.devicesLabel = Text(language, kStrDevicesLabel);
  const SideFacts facts = FactsOf(block, side);
  if (!facts.inUse) {
    texts.state = SideState::kNotInUse;
    texts.note = Text(language, kStrReportNotInUse);
  } else if (facts.followsA) {
    texts.state = SideState::kFollowsA;
    texts.note = Text(language, kStrReportFollowsSideA);
  } else {
    texts.mode = ModeNameOf(language, facts.decoded.mode);
    DescribeSetting(facts.decoded, language, texts);
    texts.devices = DevicesOf(facts.decoded, language);
  }
  return texts;
}

}  // namespace tkr
