// Standard input "-" is held to the rules of a file of that name: a file read
// leniently is refused by write and by --strict, a read error is no empty
// file, and an input without end is refused instead of filling the memory.
// None of these writes the switch.
#include <gmock/gmock.h>

#include <streambuf>
#include <system_error>

#include "tests/cli/tkr20_fixture.h"

namespace tkr::test {
namespace {

using ::testing::HasSubstr;
using Args = std::vector<std::string>;

// Input whose first read fails, as a folder or a closed descriptor does.
class FailingBuffer : public std::streambuf {
 protected:
  int_type underflow() override { throw std::system_error(std::make_error_code(std::errc::is_a_directory)); }
};

// "00;00" lines that never end, as `yes 00;00 |` gives; counts what was taken.
class EndlessBuffer : public std::streambuf {
 public:
  std::size_t taken = 0;

 protected:
  int_type underflow() override {
    taken += sizeof line_;
    setg(line_, line_, line_ + sizeof line_);
    return traits_type::to_int_type(line_[0]);
  }

 private:
  char line_[6] = {'0', '0', ';', '0', '0', '\n'};
};

class StandardInputTest : public Tkr20Test {
 protected:
  // The switch as it was, the dongle not even opened by a refused write.
  void ExpectSwitchUntouched(const Args& args) {
    EXPECT_EQ(DefaultBlock(), SwitchBlock()) << ::testing::PrintToString(args);
    EXPECT_EQ(0, sim_->Counts().Of(sim::Operation::kBlockWrite)) << ::testing::PrintToString(args);
  }
};

TEST_F(StandardInputTest, AFileReadLenientlyIsRefusedFromStandardInputAsByName) {
  ConfigBlock other = DefaultBlock();
  other[kRockerByteIndex] = 1;
  const std::string shortFile = "01\n";  // one line of seventeen: the rest would be assumed
  const std::string named = WriteBytes("short.tkr", shortFile);
  struct Case {
    Args args;
    int code;
    const char* err;
  };
  const std::vector<Case> cases = {
      {{"--kit", "sim", "write", "-"}, 8, "writing assumed values into the switch is how configurations get lost"},
      {{"--kit", "sim", "write", named}, 8, "writing assumed values into the switch is how configurations get lost"},
      {{"show", "-", "--strict"}, 8, "--strict refuses it"},
      {{"show", named, "--strict"}, 8, "--strict refuses it"},
      {{"diff", "-", "device", "--kit", "sim", "--strict"}, 8, "--strict refuses it"},
      {{"show", "-"}, 0, "warning: <standard input>, line 2: the file ends after 1 of its 17 lines"},
  };
  for (const Case& test : cases) {
    Args args = {"--lang", "en"};
    args.insert(args.end(), test.args.begin(), test.args.end());
    const Tkr20Run run = Run(args, shortFile);
    EXPECT_EQ(test.code, run.code) << ::testing::PrintToString(args) << run.err;
    EXPECT_THAT(run.err, HasSubstr(test.err)) << ::testing::PrintToString(args);
    ExpectSwitchUntouched(args);
  }
  // Told to take it as read, write takes it from standard input too.
  EXPECT_EQ(0, Run({"--kit", "sim", "write", "--lenient", "-"}, shortFile).code);
  EXPECT_EQ(other, SwitchBlock());
}

TEST_F(StandardInputTest, AReadErrorIsRefusedAndNeverReadAsAnEmptyFile) {
  const std::vector<Args> cases = {
      {"show", "-"},
      {"write", "--lenient", "-", "--kit", "sim"},
      {"diff", "-", "device", "--kit", "sim"},
      {"report", "-", "-o", Path("r.svg")},
  };
  for (const Args& args : cases) {
    for (const char* language : {"en", "de"}) {
      FailingBuffer failing;
      std::istream in(&failing);
      Args run = {"--lang", language};
      run.insert(run.end(), args.begin(), args.end());
      const Tkr20Run result = RunWithInput(run, in);
      EXPECT_EQ(8, result.code) << ::testing::PrintToString(run) << result.err;
      const char* const expected =
          std::string(language) == "en"
              ? "tkr20: standard input cannot be read; pipe a .tkr file into the command\n"
              : "tkr20: die Standardeingabe kann nicht gelesen werden; leiten Sie eine .tkr-Datei in den Befehl\n";
      EXPECT_EQ(expected, result.err);
      EXPECT_EQ("", result.out) << "no configuration shown";
      ExpectSwitchUntouched(run);
    }
  }
  EXPECT_FALSE(std::filesystem::exists(Path("r.svg")));
}

TEST_F(StandardInputTest, InputWithoutEndIsRefusedAfterTheBound) {
  for (const Args& args : std::vector<Args>{{"show", "-"}, {"write", "--lenient", "-", "--kit", "sim"}}) {
    EndlessBuffer endless;
    std::istream in(&endless);
    const Tkr20Run run = RunWithInput(args, in);
    EXPECT_EQ(8, run.code) << ::testing::PrintToString(args);
    EXPECT_EQ("tkr20: standard input holds more than 1048576 bytes, far more than a .tkr file; pipe a .tkr file "
              "into the command\n",
              run.err);
    EXPECT_LT(endless.taken, 2u << 20) << "read no further than the bound and a buffer";
    ExpectSwitchUntouched(args);
  }
}

TEST_F(StandardInputTest, HugeInputOfAnotherKindIsRefusedForWhatItHolds) {
  // As a file of that name is refused: its first line is no text.
  const Tkr20Run run = Run({"--lang", "en", "show", "-"}, std::string(3u << 20, '\0'));
  EXPECT_EQ(8, run.code);
  EXPECT_THAT(run.err, HasSubstr("the file <standard input> was refused: line 1 is not text"));
}

}  // namespace
}  // namespace tkr::test
