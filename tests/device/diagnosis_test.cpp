// The hardware check's core: how its lines are worded by a front end's own
// texts, which failure decides the outcome, and the transaction times.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "device/diagnosis.h"
#include "device/diagnosis_link.h"
#include "i18n/string_ids.h"

namespace tkr::test {
namespace {

// A front end's texts of its own, so the wording is seen apart from any table.
const std::map<unsigned, std::string> kTexts = {{1, "<%s|%s>"}, {2, "two"}, {3, "[%s]"}};

// An ID outside kTexts makes at() throw instead of yielding an empty text. The views point into
// kTexts, which lives as long as the program.
Wording Texts(char decimalSeparator = '.') {
  return {[](unsigned text) -> std::string_view { return kTexts.at(text); }, decimalSeparator};
}

// The separator is given only when the words are turned into text, so the same Milliseconds value
// can come out with a point or a comma.
TEST(DiagnosisTest, WordsLinesWithTheFrontEndsTexts) {
  struct Case {
    const char* name;
    Words words;
    char separator;
    std::string expected;
  };
  // Milliseconds takes microseconds: 1250 gives 1.250, and 125 gives 0,125 with its leading zero.
  // In the nested row the inner texts are worded first, to "two" and "<p|q>", then joined with ";
  // " and put into "[%s]". A plain string is not treated as a format, so its "%s" stays.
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

// A warning and an ok leave the outcome open. Of the two failures the earlier, kNoPermission,
// stays the verdict, though all four checks are kept in the order they were added.
TEST(DiagnosisTest, TheFirstFailureDecidesAndWarningsDoNot) {
  Diagnosis diagnosis;
  EXPECT_EQ(std::nullopt, diagnosis.FirstFailure());
  diagnosis.Warn("version", "no version");
  diagnosis.Ok("library", "found");
  EXPECT_EQ(std::nullopt, diagnosis.FirstFailure());
  diagnosis.Fail("access", ProblemKind::kNoPermission, "refused");
  diagnosis.Fail("getinfo", ProblemKind::kDeviceFailed, "no answer");
  EXPECT_EQ(ProblemKind::kNoPermission, diagnosis.FirstFailure());
  // Asserted rather than expected, because back() on an empty list is undefined.
  ASSERT_EQ(4u, diagnosis.Checks().size());
  EXPECT_EQ("getinfo", diagnosis.Checks().back().name);
}

// std::get throws if the fact holds another type than an integer. A missing key is recorded as a
// failure and yields -1, since ASSERT macros cannot be used in a function that returns a value.
std::int64_t Number(const Check& check, const std::string& key) {
  for (const Fact& fact : check.facts) {
    if (fact.key == key) return std::get<std::int64_t>(fact.value);
  }
  ADD_FAILURE() << "no fact " << key;
  return -1;
}

// The median needs sorted times: 900, 100, 400 gives 400. With an even count it is the mean of the
// middle two, so 300, 100, 200, 1000 sorts to 100, 200, 300, 1000 and gives (200 + 300) / 2 = 250.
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


// What a told link answers.
struct Answers {
  // Empty means that the dongle opened.
  std::optional<Problem> open;
  std::uint32_t productId = 0x1503;
  std::vector<BusDevice> bus;
  // Kept apart from `bus`, so a scan can list devices and still report a fault.
  std::optional<Problem> scanFault;
  // An address that is not listed reads as a default ConfigBlock.
  std::map<std::uint8_t, Problem> unreadable;  // by address
};

// A link that answers as it is told and notes the addresses it read.
class ToldLink : public DiagnosisLink {
 public:
  // The link is handed over in a unique_ptr, so the test cannot ask it afterwards. The notes go
  // into the caller's vector instead, which must outlive the link.
  ToldLink(Answers answers, std::vector<std::uint8_t>& read) : answers_(std::move(answers)), read_(read) {}

  std::optional<Problem> OpenDongle() override { return answers_.open; }
  std::uint32_t ProductId() const override { return answers_.productId; }
  std::vector<BusDevice> Scan() override { return answers_.bus; }
  std::optional<Problem> ScanFault() override { return answers_.scanFault; }
  std::variant<ConfigBlock, Problem> ReadBlock(std::uint8_t address) override {
    // Noted before the outcome is looked up, so a read that fails is listed too.
    read_.push_back(address);
    const auto problem = answers_.unreadable.find(address);
    if (problem != answers_.unreadable.end()) return problem->second;
    return ConfigBlock{};
  }
  // Not empty, because TimingCheck adds no line without transactions and the cases expect
  // "timing:ok" once the dongle is open.
  std::vector<std::int64_t> TransactionMicros() const override { return {100, 300}; }

 private:
  Answers answers_;
  std::vector<std::uint8_t>& read_;
};

// The checks `answers` lead to; the addresses read into `read`.
Diagnosis Diagnosed(const Answers& answers, std::vector<std::uint8_t>& read) {
  Diagnosis diagnosis;
  // Diagnose gets a factory rather than a link, so a test can also answer with a Problem in its
  // place. The link copies `answers` but keeps a reference to `read`.
  Diagnose(diagnosis, false, [&]() -> std::variant<std::unique_ptr<DiagnosisLink>, Problem> {
    return std::make_unique<ToldLink>(answers, read);
  });
  return diagnosis;
}

// Only the kind varies between cases; the text "it failed" is what the line about a missing kit is
// later checked for.
Problem Failed(ProblemKind kind) { return {kind, {}, {}, 0, {"it failed"}}; }

// "name:ok", "name:warning", "name:failure" for each check, in order.
std::vector<std::string> Steps(const Diagnosis& diagnosis) {
  // Indexed by CheckStatus, so it must keep the order of that enum.
  const char* const status[] = {"ok", "warning", "failure"};
  std::vector<std::string> steps;
  for (const Check& check : diagnosis.Checks()) {
    steps.push_back(check.name + ':' + status[static_cast<int>(check.status)]);
  }
  return steps;
}

// Each case compares the sequence of checks, the first failure and the addresses read. A failed
// open ends the run, whereas a failed scan or block read does not keep the timing check from
// following.
TEST(DiagnosisTest, ChecksThroughTheKitInTheirOrder) {
  // Type 13 marks the devices whose block is read; type 7 and the device without a type are left
  // alone.
  const BusDevice tkr20{0x40, 13, {}};
  const BusDevice other{0x42, 7, {}};
  const BusDevice untyped{0x44, std::nullopt, "no reply"};
  const std::optional<Problem> none;
  constexpr std::uint32_t kIow56 = 0x1503;
  struct Case {
    const char* name;
    Answers link;  // open, product ID, bus, scan fault, unreadable
    std::vector<std::string> steps;
    std::optional<ProblemKind> failure;
    std::vector<std::uint8_t> read;
  };
  // When open fails, the product ID tells which step is to blame: 0 or 0x1500 fails "dongle",
  // while 0x1503 passes it and fails "i2c". An empty bus gives kNoSwitch, but a device of unknown
  // type turns the verdict into kDeviceFailed. With two TKR20s each gets its own block check, and
  // the failure at 0x40 does not stop the read at 0x48.
  const std::vector<Case> cases = {
      {"a TKR20 among others: only it is read", {none, kIow56, {tkr20, other}, none, {}},
       {"dongle:ok", "i2c:ok", "scan:ok", "block:ok", "timing:ok"}, std::nullopt, {0x40}},
      {"open gave no product ID", {Failed(ProblemKind::kNoDongle), 0, {}, none, {}}, {"dongle:failure"},
       ProblemKind::kNoDongle, {}},
      {"a wrong product ID", {Failed(ProblemKind::kNoDongle), 0x1500, {}, none, {}}, {"dongle:failure"},
       ProblemKind::kNoDongle, {}},
      {"the I2C mode failed after the product ID",
       {Failed(ProblemKind::kDeviceFailed), kIow56, {}, none, {}}, {"dongle:ok", "i2c:failure"},
       ProblemKind::kDeviceFailed, {}},
      {"an empty bus", {none, kIow56, {}, none, {}}, {"dongle:ok", "i2c:ok", "scan:failure", "timing:ok"},
       ProblemKind::kNoSwitch, {}},
      {"an untyped device is warned of before the verdict", {none, kIow56, {other, untyped}, none, {}},
       {"dongle:ok", "i2c:ok", "type:warning", "scan:failure", "timing:ok"}, ProblemKind::kDeviceFailed, {}},
      {"the kit's own fault stops the scan, no type warnings",
       {none, kIow56, {untyped, tkr20}, Failed(ProblemKind::kNoDongle), {}},
       {"dongle:ok", "i2c:ok", "scan:failure", "block:ok", "timing:ok"}, ProblemKind::kNoDongle, {0x40}},
      {"one of two TKR20s unreadable",
       {none, kIow56, {tkr20, {0x48, 13, {}}}, none, {{0x40, Failed(ProblemKind::kDeviceFailed)}}},
       {"dongle:ok", "i2c:ok", "scan:ok", "block:failure", "block:ok", "timing:ok"}, ProblemKind::kDeviceFailed,
       {0x40, 0x48}},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.name);
    // Fresh for each case, since the link only appends to it.
    std::vector<std::uint8_t> read;
    const Diagnosis diagnosis = Diagnosed(entry.link, read);
    EXPECT_EQ(entry.steps, Steps(diagnosis));
    EXPECT_EQ(entry.failure, diagnosis.FirstFailure());
    EXPECT_EQ(entry.read, read);
  }
}

// The factory returns a Problem, so no link exists and a single failed check is all that may
// appear.
TEST(DiagnosisTest, SaysWhyThereIsNoKitAndStops) {
  Diagnosis diagnosis;
  Diagnose(diagnosis, false, []() -> std::variant<std::unique_ptr<DiagnosisLink>, Problem> {
    return Failed(ProblemKind::kFileFailed);
  });
  EXPECT_EQ(std::vector<std::string>{"dongle:failure"}, Steps(diagnosis));
  EXPECT_EQ(ProblemKind::kFileFailed, diagnosis.FirstFailure());
  // Any other text ID would come out as "?", so the comparison also proves which text the check
  // uses.
  const Wording texts{[](unsigned text) { return text == kStrDoctorDongleFailed ? "dongle: %s" : "?"; }};
  EXPECT_EQ("dongle: it failed", Word(diagnosis.Checks().front().line, texts));
}

TEST(DiagnosisTest, KeepsWhatTheScanAndTheReadFound) {
  Answers answers;
  answers.bus = {{0x40, 13, {}}, {0x42, std::nullopt, "no reply"}};
  // With a scan fault the untyped device at 0x42 gets no warning of its own. That leaves five
  // checks: dongle, i2c, scan, block and timing, at indexes 0 to 4.
  answers.scanFault = Failed(ProblemKind::kDeviceFailed);
  std::vector<std::uint8_t> read;
  const Diagnosis diagnosis = Diagnosed(answers, read);
  const std::vector<Check>& checks = diagnosis.Checks();
  ASSERT_EQ(5u, checks.size());
  ASSERT_TRUE(checks[2].devices.has_value());
  // The fault does not discard what the scan found; both devices stay with the scan check.
  EXPECT_EQ(2u, checks[2].devices->size());
  EXPECT_EQ(0x42, checks[2].devices->back().address);
  EXPECT_TRUE(checks[3].block.has_value()) << "the block check holds the configuration it read";
  EXPECT_FALSE(checks[3].devices.has_value());
}

}  // namespace
}  // namespace tkr::test
