// A .tkr file read leniently: the words for each kind of line, and what
// each reading rule makes of them.
#include "config/lenient_reading.h"

#include <gtest/gtest.h>

namespace tkr {
namespace {

// Pins the language, so the expected words don't depend on the one chosen for the user interface.
std::string English(const TextMessage& message) { return TextWith(UiLanguage::English, message); }

// `readAs` matters for a line that is not hex and `counted` for missing lines; the other kinds
// leave the defaults.
TkrLenientLine Line(std::size_t number, TkrLeniency kind, std::string readAs = {}, std::size_t counted = 0) {
  return TkrLenientLine{number, kind, std::move(readAs), counted};
}

TEST(LenientReading, EachKindOfLineIsSaidWithItsNumber) {
  const std::pair<TkrLenientLine, const char*> cases[] = {
      {Line(4, TkrLeniency::kNotHex, "BF;40"), "line 4: not two hex digits, read as BF;40"},
      {Line(5, TkrLeniency::kStrayText), "line 5: text beside the values was passed over"},
      {Line(6, TkrLeniency::kShortLine), "line 6: a single character was passed over"},
      {Line(12, TkrLeniency::kMissingLines, "", 11),
       "line 12: the file ends after 11 of its 17 lines; the missing values were assumed"},
      {Line(18, TkrLeniency::kExtraLines), "line 18: text after the seventeenth line was passed over"}};
  for (const auto& [line, words] : cases) EXPECT_EQ(words, English(LenientLineMessage(line)));
}

TEST(LenientReading, TheRuleRefusesAtTheFirstLineWarnsOfEachOrSaysNothing) {
  const std::vector<TkrLenientLine> lines = {Line(4, TkrLeniency::kNotHex, "05"), Line(9, TkrLeniency::kShortLine)};

  const LenientRuling refused = RuleOn(lines, LenientReading::kRefuse);
  // ASSERT, because the next check dereferences the refusal, which must not be done when it is
  // empty.
  ASSERT_TRUE(refused.refusal);
  EXPECT_EQ("line 4: not two hex digits, read as 05", English(*refused.refusal));
  EXPECT_TRUE(refused.warnings.empty());

  const LenientRuling warned = RuleOn(lines, LenientReading::kWarn);
  EXPECT_FALSE(warned.refusal);
  // The size has to be certain before warnings[1] is read.
  ASSERT_EQ(2u, warned.warnings.size());
  EXPECT_EQ("line 9: a single character was passed over", English(warned.warnings[1]));

  const LenientRuling quiet = RuleOn(lines, LenientReading::kQuiet);
  EXPECT_FALSE(quiet.refusal);
  EXPECT_TRUE(quiet.warnings.empty());

  for (LenientReading reading : {LenientReading::kWarn, LenientReading::kRefuse, LenientReading::kQuiet}) {
    // With no lenient lines even kRefuse has nothing to refuse.
    const LenientRuling clean = RuleOn({}, reading);
    EXPECT_FALSE(clean.refusal);
    EXPECT_TRUE(clean.warnings.empty());
  }
}

}  // namespace
}  // namespace tkr
