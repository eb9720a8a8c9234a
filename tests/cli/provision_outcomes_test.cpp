// What provisioning and audits end with when the switch is not what the plan
// may write to, or does not keep what was written: the exit code, the
// journal's line and whether the location counts as done.
#include <gmock/gmock.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "provision/journal.h"
#include "tests/cli/tkr20_fixture.h"

namespace tkr::test {
namespace {

using ::testing::HasSubstr;

const std::string kZero(66, '0');

constexpr std::string_view kPlan =
    "location;rockers;1A\n"
    "Flur;2;mode=dim-1-button address=device:1\n";

class ProvisionOutcomeTest : public Tkr20Test {
 protected:
  void SetUp() override {
    Tkr20Test::SetUp();
    plan_ = WriteBytes("plan.csv", std::string(kPlan));
  }

  // The command with PLAN standing for the plan's path.
  Tkr20Run RunOnPlan(const std::vector<std::string>& command) {
    std::vector<std::string> arguments = {"--kit", "sim", "--lang", "en"};
    for (const std::string& argument : command) arguments.push_back(argument == "PLAN" ? plan_ : argument);
    return Run(arguments);
  }
  std::vector<std::string> JournalResults() const {
    std::vector<std::string> results;
    const std::string journal = ReadBytes(Path("plan.journal.csv"));
    for (const auto& entry : provision::ListJournal(journal)) results.push_back(entry.result);
    return results;
  }
  int BlockWrites() const { return sim_->Counts().Of(sim::Operation::kBlockWrite); }

  std::string plan_;
};

// A device that answers at the switch's address but is of another type gets
// no TKR20 block, and nothing reads its memory as a switch's configuration.
TEST_F(ProvisionOutcomeTest, ADeviceOfAnotherTypeIsNeitherWrittenNorAudited) {
  const struct {
    std::vector<std::string> command;
    bool journalled;
  } cases[] = {
      {{"provision", "PLAN", "--next"}, true},
      {{"provision", "PLAN", "--loop", "--count", "1"}, true},
      {{"audit", "PLAN", "--location", "Flur"}, false},
      {{"audit", "PLAN", "--location", "Flur", "--loop", "--count", "1"}, false},
  };
  for (const auto& test : cases) {
    std::string name;
    for (const std::string& word : test.command) name += word + " ";
    std::filesystem::remove(Path("plan.journal.csv"));
    Bus("switch 0x40 type 7 memory " + kZero);
    const Tkr20Run run = RunOnPlan(test.command);
    EXPECT_EQ(5, run.code) << name << "\n" << run.out << run.err;
    EXPECT_EQ(0, BlockWrites()) << name;
    EXPECT_EQ(0, sim_->Counts().Of(sim::Operation::kBlockRead)) << name << ": its memory is no switch's block";
    EXPECT_THAT(run.out + run.err, HasSubstr("failed (type)")) << name;
    EXPECT_THAT(run.out + run.err, HasSubstr("The device is no TKR20 (type 7)")) << name;
    if (test.journalled) {
      EXPECT_EQ(std::vector<std::string>{"failed:type"}, JournalResults()) << name;
    }
  }
}

// The switch takes the write but reads back the block it had before: the
// write did not hold, so the location stays open and the run fails.
TEST_F(ProvisionOutcomeTest, ASwitchThatDoesNotKeepItsBlockIsNotDone) {
  const std::vector<std::string> commands[] = {
      {"provision", "PLAN", "--next"},
      {"provision", "PLAN", "--location", "Flur"},
      {"provision", "PLAN", "--loop", "--count", "1"},
  };
  for (const auto& command : commands) {
    const std::string& name = command[2];
    std::filesystem::remove(Path("plan.journal.csv"));
    Bus("switch 0x40 memory " + kZero);
    sim_->OnRequest([this](sim::Operation operation, int occurrence) {
      if (operation == sim::Operation::kBlockRead && occurrence == 2) sim_->SetMemory(0x40, DeviceBlock{});
    });
    const Tkr20Run run = RunOnPlan(command);
    EXPECT_EQ(1, BlockWrites()) << name;
    EXPECT_EQ(7, run.code) << name << "\n" << run.out << run.err;
    EXPECT_EQ(std::vector<std::string>{"failed:verify"}, JournalResults()) << name;
    EXPECT_THAT(run.out + run.err, HasSubstr("failed (verify)")) << name;
    EXPECT_THAT(run.out + run.err, HasSubstr("The switch did not keep its configuration")) << name;
    sim_->OnRequest({});
    const Tkr20Run check = RunOnPlan({"plan", "check", "PLAN"});
    EXPECT_THAT(check.out, HasSubstr("Flur\tfailed\t")) << name << "\n" << check.out;
  }
}

// An audit station exits as a single audit does: 1 when a switch differs.
TEST_F(ProvisionOutcomeTest, AnAuditLoopThatFindsADifferenceExitsOne) {
  Bus("switch 0x40 memory " + kZero);
  const std::vector<std::string> loop = {"audit", "PLAN", "--location", "Flur", "--loop", "--count", "1"};
  const Tkr20Run different = RunOnPlan(loop);
  EXPECT_EQ(1, different.code) << different.out << different.err;
  EXPECT_THAT(different.out, HasSubstr("Flur\tdiffers\t"));

  ASSERT_EQ(0, RunOnPlan({"provision", "PLAN", "--location", "Flur"}).code);
  const Tkr20Run equal = RunOnPlan(loop);
  EXPECT_EQ(0, equal.code) << equal.out << equal.err;
}

// The audited event's result says what the audit found, as its text line does;
// the switch was only read, so "unchanged" would tell a station nothing.
TEST_F(ProvisionOutcomeTest, AnAuditLoopsEventSaysWhetherTheSwitchDiffers) {
  const std::vector<std::string> loop = {"audit", "PLAN", "--location", "Flur", "--loop", "--count", "1", "--json"};
  const auto audited = [&] {
    std::istringstream lines(RunOnPlan(loop).out);
    for (std::string line; std::getline(lines, line);) {
      const nlohmann::json event = nlohmann::json::parse(line);
      if (event["event"] == "audited") return event;
    }
    return nlohmann::json();
  };
  Bus("switch 0x40 memory " + kZero);
  nlohmann::json event = audited();
  EXPECT_EQ("different", event["result"]) << event;
  EXPECT_EQ(false, event["equal"]) << event;

  ASSERT_EQ(0, RunOnPlan({"provision", "PLAN", "--location", "Flur"}).code);
  event = audited();
  EXPECT_EQ("equal", event["result"]) << event;
  EXPECT_EQ(true, event["equal"]) << event;
}

}  // namespace
}  // namespace tkr::test
