// The hardware check's core: how its lines are worded by a front end's own
// texts, which failure decides the outcome, and the transaction times.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "device/diagnosis.h"
#include "i18n/string_ids.h"

namespace tkr::test {
namespace {

// A front end's texts of its own, so the wording is seen apart from any table.
const std::map<unsigned, std::string> kTexts = {{1, "<%s|%s>"}, {2, "two"}, {3, "[%s]"}};

Wording Texts(char decimalSeparator = '.') {
  return {[](unsigned text) -> std::string_view { return kTexts.at(text); }, decimalSeparator};
}

TEST(DiagnosisTest, WordsLinesWithTheFrontEndsTexts) {
  struct Case {
    const char* name;
    Words words;
    char separator;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"a string as it is, '%' and all", Words("50 %s"), '.', "50 %s"},
      {"a text with strings", Said(1, {"a", "b"}), '.', "<a|b>"},
      {"a text inside a text", Said(1, {"a", Said(2)}), '.', "<a|two>"},
      {"parts joined", Said(3, {Joined({Said(2), "x", Said(1, {"p", "q"})})}), '.', "[two; x; <p|q>]"},
      {"one part joined is itself", Joined({"only"}), '.', "only"},
      {"milliseconds with a point", Milliseconds(1250), '.', "1.250"},
      {"milliseconds with a comma", Said(3, {Milliseconds(125)}), ',', "[0,125]"},
      {"whole milliseconds keep three places", Milliseconds(3000), ',', "3,000"},
  };
  for (const Case& entry : cases) {
    EXPECT_EQ(entry.expected, Word(entry.words, Texts(entry.separator))) << entry.name;
  }
}

TEST(DiagnosisTest, TheFirstFailureDecidesAndWarningsDoNot) {
  Diagnosis diagnosis;
  EXPECT_EQ(std::nullopt, diagnosis.FirstFailure());
  diagnosis.Warn("version", "no version");
  diagnosis.Ok("library", "found");
  EXPECT_EQ(std::nullopt, diagnosis.FirstFailure());
  diagnosis.Fail("access", ProblemKind::kNoPermission, "refused");
  diagnosis.Fail("getinfo", ProblemKind::kDeviceFailed, "no answer");
  EXPECT_EQ(ProblemKind::kNoPermission, diagnosis.FirstFailure());
  ASSERT_EQ(4u, diagnosis.Checks().size());
  EXPECT_EQ("getinfo", diagnosis.Checks().back().name);
}

std::int64_t Number(const Check& check, const std::string& key) {
  for (const Fact& fact : check.facts) {
    if (fact.key == key) return std::get<std::int64_t>(fact.value);
  }
  ADD_FAILURE() << "no fact " << key;
  return -1;
}

TEST(DiagnosisTest, TimesTheTransactionsWithTheirMedian) {
  struct Case {
    const char* name;
    std::vector<std::int64_t> micros;  // in the order they ran
    std::int64_t least, median, most;
  };
  const std::vector<Case> cases = {
      {"one", {700}, 700, 700, 700},
      {"odd count, out of order", {900, 100, 400}, 100, 400, 900},
      {"even count: between the middle two", {300, 100, 200, 1000}, 100, 250, 1000},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.name);
    Diagnosis diagnosis;
    TimingCheck(diagnosis, entry.micros);
    ASSERT_EQ(1u, diagnosis.Checks().size());
    const Check& check = diagnosis.Checks().front();
    EXPECT_EQ(CheckStatus::kOk, check.status);
    EXPECT_EQ(static_cast<std::int64_t>(entry.micros.size()), Number(check, "transactions"));
    EXPECT_EQ(entry.least, Number(check, "minMicros"));
    EXPECT_EQ(entry.median, Number(check, "medianMicros"));
    EXPECT_EQ(entry.most, Number(check, "maxMicros"));
    EXPECT_EQ(kStrDoctorTiming, check.line.text);
  }
  Diagnosis none;
  TimingCheck(none, {});
  EXPECT_TRUE(none.Checks().empty()) << "no transactions, no line";
}

}  // namespace
}  // namespace tkr::test
