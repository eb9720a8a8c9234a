// Two TKR20 on the bus and no --address: the commands that write refuse to
// guess (exit 2, naming both, neither switch touched), the ones that read
// take the lowest with a warning, as the window would.
#include <gmock/gmock.h>

#include "provision/journal.h"
#include "tests/cli/tkr20_fixture.h"

namespace tkr::test {
namespace {

using ::testing::HasSubstr;

class SeveralSwitchesTest : public Tkr20Test {
 protected:
  void SetUp() override {
    Tkr20Test::SetUp();
    Bus("switch 0x40; switch 0x60");
    ConfigBlock other = DefaultBlock();
    other[kRockerByteIndex] = 1;
    file_ = WriteTkr("one-rocker.tkr", other);
  }
  std::string file_;
};

TEST_F(SeveralSwitchesTest, WriteAndProvisionRefuseReadAndAuditWarn) {
  struct Case {
    std::vector<std::string> args;
    int code;
    const char* err;
  };
  const char* const kRefused = "tkr20: several TKR20 answer (0x40, 0x60) and --address names none";
  const char* const kWarned = "tkr20: warning: several TKR20 answer (0x40, 0x60); the lowest, 0x40, is used";
  const std::vector<Case> cases = {
      {{"write", file_}, 2, kRefused},
      {{"provision", file_}, 2, kRefused},
      {{"read"}, 0, kWarned},
      {{"audit", file_}, 1, kWarned},
  };
  for (const Case& test : cases) {
    std::vector<std::string> args = {"--lang", "en", "--kit", "sim"};
    args.insert(args.end(), test.args.begin(), test.args.end());
    const Tkr20Run run = Run(args);
    EXPECT_EQ(test.code, run.code) << ::testing::PrintToString(args) << run.err;
    EXPECT_THAT(run.err, HasSubstr(test.err)) << ::testing::PrintToString(args);
    EXPECT_EQ(0, sim_->Counts().Of(sim::Operation::kBlockWrite)) << ::testing::PrintToString(args);
  }
  // The journal is made ready before the dongle opens, so it may exist; a
  // refusal still adds no entry to it.
  const std::string journal = Path("one-rocker.journal.csv");
  if (std::filesystem::exists(journal)) {
    EXPECT_TRUE(provision::ListJournal(ReadBytes(journal)).empty()) << "a refusal is no attempt";
  }
}

TEST_F(SeveralSwitchesTest, ProvisionWritesTheSwitchThatAddressNames) {
  const Tkr20Run run = Run({"--lang", "en", "--kit", "sim", "provision", file_, "--address", "0x60"});
  EXPECT_EQ(0, run.code) << run.err;
  EXPECT_EQ(BlockOfFile(file_), SwitchBlock(0x60));
  EXPECT_EQ(DefaultBlock(), SwitchBlock(0x40));
}

}  // namespace
}  // namespace tkr::test
