// Every result code of every operation, from faults the simulated dongle
// injects at each step, and the status-bit rule of each operation.
#include <functional>

#include "device/i2c_transport.h"
#include "device/wall_switch.h"
#include "tests/device/sim_fixture.h"

namespace tkr::test {
namespace {

// Pairs a fault with the result code it must produce, and runs such tables against the select,
// probe, type read, block read and block write. Check starts a new simulator per row, so
// occurrence 1 in a fault means the first such operation of that row. The rows show which status
// bits an operation looks at, and how a failed select changes its code in the operations that
// begin with one. The last two tests check that a failed or refused read leaves the caller's block
// alone.
struct Case {
  const char* fault;  // set-up text added to a bus with a TKR20 (type 13) at 0x40
  int expected;
};

class ResultCodeTest : public SimFixture {
 protected:
  // The operation is passed as a function because handle_ changes with each Start; it must be read
  // when the row runs, not when the table is built.
  void Check(const char* operation, const std::function<int()>& run, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
      Start(std::string("switch 0x40 type 13; ") + c.fault);
      EnableI2cMode(kit(), handle_);
      EXPECT_EQ(c.expected, run()) << operation << " with '" << c.fault << "'";
    }
  }
};

// Bit 6 does not count here: 0xC2 has bits 7 and 6 set and fails, while 0x42 has bit 6 without bit
// 7 and passes.
TEST_F(ResultCodeTest, SelectRegisterFailsOnBit7Only) {
  Check("select", [&] { return SelectRegister(kit(), handle_, 0x40, 0xF0); },
        {{"", kOk},
         {"fault select 1 short-write", kShortWrite},
         {"fault select 1 short-read", kShortRead},
         {"fault select 1 status 0x80", kI2cError},
         {"fault select 1 status 0xC2", kI2cError},
         {"fault select 1 status 0x42", kOk},
         {"fault select 1 status 0x40", kOk}});
  Check("select at an empty address", [&] { return SelectRegister(kit(), handle_, 0x42, 0xF0); }, {{"", kI2cError}});
}

// The whole status byte must equal 2. 0x82 and 0x42 carry the 2 in their low bits and are still no
// answer.
TEST_F(ResultCodeTest, ProbeAnswersOnlyOnStatusTwo) {
  Check("probe", [&] { return static_cast<int>(ProbeSwitchAddress(kit(), handle_, 0x40)); },
        {{"", 1},
         {"fault probe 1 status 0x02", 1},
         {"fault probe 1 status 0x82", 0},
         {"fault probe 1 status 0x42", 0},
         {"fault probe 1 status 0x01", 0},
         {"fault probe 1 status 0x03", 0},
         {"fault probe 1 short-write", 0},
         {"fault probe 1 short-read", 0}});
  Check("probe at an empty address", [&] { return static_cast<int>(ProbeSwitchAddress(kit(), handle_, 0x42)); },
        {{"", 0}});
}

// A type read is a select followed by a read, and a failure in either gives kShortRead, even a
// short write. Status 0x42 passes in the select, but the read itself fails on bit 6 (0x46) as well
// as on bit 7 (0x86).
TEST_F(ResultCodeTest, TypeReadGivesTheTypeOrMinusOne) {
  Check("type", [&] { return ReadSwitchType(kit(), handle_, 0x40); },
        {{"", 13},
         {"fault select 1 status 0x42", 13},
         {"fault select 1 short-write", kShortRead},
         {"fault select 1 short-read", kShortRead},
         {"fault select 1 status 0x80", kShortRead},
         {"fault type-read 1 short-write", kShortRead},
         {"fault type-read 1 short-read", kShortRead},
         {"fault type-read 1 status 0x46", kShortRead},
         {"fault type-read 1 status 0x86", kShortRead}});
  Check("type at an empty address", [&] { return ReadSwitchType(kit(), handle_, 0x42); }, {{"", kShortRead}});
}

TEST_F(ResultCodeTest, TypeIsTheFourthOfSixBytes) {
  for (int type : {0, 7, 13, 255}) {
    Start("switch 0x40 type " + std::to_string(type));
    EnableI2cMode(kit(), handle_);
    EXPECT_EQ(type, ReadSwitchType(kit(), handle_, 0x40));
  }
}

// Any failure of the select comes back as kShortWrite, whatever its own code was. In the read's
// status, 0x21 is the block length of 33; 0xA1 adds bit 7 and 0x61 adds bit 6, and either is an
// error.
TEST_F(ResultCodeTest, BlockReadCodes) {
  Check("block read", [&] { DeviceBlock out{}; return ReadConfigBlock(kit(), handle_, 0x40, out); },
        {{"", kOk},
         {"fault select 1 short-write", kShortWrite},
         {"fault select 1 short-read", kShortWrite},
         {"fault select 1 status 0x80", kShortWrite},
         {"fault select 1 status 0x42", kOk},
         {"fault block-read 1 short-write", kShortWrite},
         {"fault block-read 1 short-read", kShortRead},
         {"fault block-read 1 status 0xA1", kI2cError},
         {"fault block-read 1 status 0x61", kI2cError}});
  Check("block read at an empty address",
        [&] { DeviceBlock out{}; return ReadConfigBlock(kit(), handle_, 0x42, out); }, {{"", kShortWrite}});
}

TEST_F(ResultCodeTest, BlockWriteFailsOnBit7Or6) {
  Check("block write", [&] { return WriteConfigBlock(kit(), handle_, 0x40, ConfigBlock{}); },
        {{"", kOk},
         {"fault block-write 1 short-write", kShortWrite},
         {"fault block-write 1 short-read", kShortRead},
         {"fault block-write 1 status 0x42", kI2cError},
         {"fault block-write 1 status 0x80", kI2cError},
         {"fault block-write 1 status 0x23", kOk}});
  // The write has no select before it, so the missing switch shows as kI2cError here and not as
  // the kShortWrite of the block read.
  Check("block write at an empty address", [&] { return WriteConfigBlock(kit(), handle_, 0x42, ConfigBlock{}); },
        {{"", kI2cError}});
}

TEST_F(ResultCodeTest, FailedReadLeavesTheBlockUntouched) {
  const char* faults[] = {"fault select 1 status 0x80", "fault block-read 1 short-write",
                          "fault block-read 1 short-read", "fault block-read 1 status 0x40"};
  for (const char* fault : faults) {
    Start(std::string("switch 0x40; ") + fault);
    EnableI2cMode(kit(), handle_);
    DeviceBlock out{};
    out.fill(0x5A);
    const DeviceBlock before = out;
    ReadConfigBlock(kit(), handle_, 0x40, out);
    EXPECT_EQ(before, out) << fault;

    ConfigBlock block{};
    block.fill(0x3C);
    const ConfigBlock blockBefore = block;
    // The fault strikes the first occurrence only, and the read above has used it up, so the
    // second read needs a new simulator.
    Start(std::string("switch 0x40; ") + fault);
    EnableI2cMode(kit(), handle_);
    EXPECT_NE(kOk, ReadOutConfig(kit(), handle_, 0x40, block)) << fault;
    EXPECT_EQ(blockBefore, block) << fault;
  }
}

TEST_F(ResultCodeTest, ReadOutWithoutDongleOrSwitchDoesNothing) {
  Start("switch 0x40");
  EnableI2cMode(kit(), handle_);
  simulator().ClearLog();
  ConfigBlock block{};
  block.fill(0x3C);
  const ConfigBlock before = block;
  EXPECT_EQ(kNothingDone, ReadOutConfig(kit(), nullptr, 0x40, block));
  // Address 0 is what FindSwitch returns when nothing answers, so its result can be passed on
  // unchecked.
  EXPECT_EQ(kNothingDone, ReadOutConfig(kit(), handle_, 0, block));
  EXPECT_EQ(before, block);
  EXPECT_EQ(0, simulator().Counts().KitCalls());
}

}  // namespace
}  // namespace tkr::test
