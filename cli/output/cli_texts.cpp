#include "cli/output/cli_texts.h"

#include "i18n/string_ids.h"

namespace tkr::cli {
namespace {

CliTexts Load(UiLanguage language) {
  const auto word = [language](unsigned id) { return TextOf(language, id); };
  return {word(kStrCliWordFollows),      word(kStrCliWordNoMeaning),   word(kStrCliWordNone),
          word(kStrCliWordAddress),      word(kStrCliWordType),        word(kStrCliWordDevice),
          word(kStrCliWordTypeUnknown),  word(kStrCliWordDongle),
          word(kStrCliWordNode),         word(kStrCliWordSerial),      word(kStrCliWordRockersField),
          word(kStrCliWordInUseField),   word(kStrCliWordRockerByte),  word(kStrCliWordAddressByte),
          word(kStrCliWordFunctionByte), word(kStrCliWordSlot)};
}

}  // namespace

const CliTexts& TextsOf(UiLanguage language) {
  static const CliTexts german = Load(UiLanguage::German);
  static const CliTexts english = Load(UiLanguage::English);
  return language == UiLanguage::German ? german : english;
}

}  // namespace tkr::cli
