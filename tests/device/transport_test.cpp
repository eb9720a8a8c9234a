// Report sizes, the I2C mode report, the exact request reports and the null
// handle, against the simulated dongle.
#include <functional>
#include <vector>

#include "device/i2c_transport.h"
#include "device/wall_switch.h"
#include "tests/device/sim_fixture.h"

namespace tkr::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Report of the given length: the leading bytes, then zeros.
Bytes Padded(Bytes leading, std::size_t length) {
  // The resize would also cut a longer report, so the length must be at least the number of
  // leading bytes; the callers pass 64.
  leading.resize(length, 0);
  return leading;
}

class TransportTest : public SimFixture {};

TEST_F(TransportTest, ReportSizeFollowsProductId) {
  // A size of 0 means the product is not known, which is how callers learn that they cannot size a
  // report.
  const struct {
    std::uint32_t productId;
    int size;
  } cases[] = {{0x1500, 8}, {0x1501, 8}, {0x158A, 8}, {0x1503, 64}, {0x1502, 0}, {0x0000, 0}, {0xFFFF, 0}};
  for (const auto& c : cases) {
    // The id is written in decimal, which the set-up text takes as well as hex: 0x1503 goes in as
    // 5379.
    Start("product " + std::to_string(c.productId));
    EXPECT_EQ(c.size, GetReportSize(kit(), handle_)) << "product 0x" << std::hex << c.productId;
  }
}

TEST_F(TransportTest, NullHandleMakesNoKitCall) {
  // The calls are wrapped in functions because kit() needs the simulator, which does not exist
  // until Start runs below. Calling kit() while building this table would dereference a null
  // pointer.
  const struct {
    const char* name;
    std::function<int()> run;
    // The failure value depends on the function: for a null handle ReadSwitchType returns
    // kShortRead, ReadConfigBlock kShortWrite and ReadOutConfig kNothingDone. Callers that compare
    // results rely on these.
    int expected;
  } cases[] = {
      {"report size", [&] { return GetReportSize(kit(), nullptr); }, 0},
      {"mode", [&] { return static_cast<int>(EnableI2cMode(kit(), nullptr)); }, 0},
      {"select", [&] { return SelectRegister(kit(), nullptr, 0x40, 0xF0); }, kShortWrite},
      {"probe", [&] { return static_cast<int>(ProbeSwitchAddress(kit(), nullptr, 0x40)); }, 0},
      {"scan", [&] { return static_cast<int>(FindSwitch(kit(), nullptr)); }, 0},
      {"type", [&] { return ReadSwitchType(kit(), nullptr, 0x40); }, kShortRead},
      {"block read", [&] { DeviceBlock out{}; return ReadConfigBlock(kit(), nullptr, 0x40, out); }, kShortWrite},
      {"block write", [&] { return WriteConfigBlock(kit(), nullptr, 0x40, ConfigBlock{}); }, kShortWrite},
      {"read-out", [&] { ConfigBlock block{}; return ReadOutConfig(kit(), nullptr, 0x40, block); }, kNothingDone},
      {"close", [&] { DongleHandle none = nullptr; CloseDongle(kit(), none); return 0; }, 0},
  };
  Start("switch 0x40");
  for (const auto& c : cases) {
    EXPECT_EQ(c.expected, c.run()) << c.name;
    // The count is not reset between cases, so after a first failure the later cases fail too;
    // look at the first one named.
    EXPECT_EQ(0, simulator().Counts().KitCalls()) << c.name << " called the kit";
  }
}

TEST_F(TransportTest, ModeReportIsAlways64Bytes) {
  // The second product otherwise uses 8-byte reports, so the mode report must not take its length
  // from GetReportSize.
  for (const char* product : {"product 0x1503", "product 0x1501"}) {
    Start(product);
    EXPECT_EQ(64u, EnableI2cMode(kit(), handle_)) << product;
    // Start has cleared the log, so the mode report is the only one in it. ASSERT guards the
    // access to the first element below.
    ASSERT_EQ(1u, simulator().WrittenReports().size()) << product;
    EXPECT_EQ(Padded({0x01, 0x01, 0x00}, 64), simulator().WrittenReports()[0]) << product;
    EXPECT_TRUE(simulator().I2cModeOn()) << product;
  }
}

TEST_F(TransportTest, EachOperationWritesItsReports) {
  ConfigBlock block{};
  // Values equal to their index make each byte in the report name its source: the second data byte
  // is 0x03, so key-side byte 3 goes to device byte 1. Four leading bytes and 33 data bytes make
  // 37; zeros fill the rest.
  for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::uint8_t>(i);
  // Key-side byte i holds i; the switch takes the odd ones, then the even ones, the rocker byte last.
  const Bytes blockWrite{0x02, 0xE3, 0x40, 0x08,
                         0x01, 0x03, 0x05, 0x07, 0x09, 0x0B, 0x0D, 0x0F, 0x11, 0x13, 0x15, 0x17, 0x19, 0x1B, 0x1D, 0x1F,
                         0x02, 0x04, 0x06, 0x08, 0x0A, 0x0C, 0x0E, 0x10, 0x12, 0x14, 0x16, 0x18, 0x1A, 0x1C, 0x1E, 0x20,
                         0x00};

  const struct {
    const char* name;
    std::function<void(DongleHandle)> run;
    // The number of reports is also the number of reads expected, as each report written is
    // answered by one. Where a request reads from the switch, the address appears as 0x41: 0x40
    // with the I2C read bit set.
    std::vector<Bytes> reports;  // leading bytes of each report written
  } cases[] = {
      {"select", [&](DongleHandle h) { SelectRegister(kit(), h, 0x40, 0xF0); }, {{0x02, 0xC2, 0x40, 0xF0}}},
      {"probe", [&](DongleHandle h) { ProbeSwitchAddress(kit(), h, 0x40); }, {{0x03, 0x02, 0x40}}},
      {"type", [&](DongleHandle h) { ReadSwitchType(kit(), h, 0x40); },
       {{0x02, 0xC2, 0x40, 0xF0}, {0x03, 0x06, 0x41}}},
      {"block read", [&](DongleHandle h) { DeviceBlock out{}; ReadConfigBlock(kit(), h, 0x40, out); },
       {{0x02, 0xC2, 0x40, 0x08}, {0x03, 0x21, 0x41}}},
      {"block write", [&](DongleHandle h) { WriteConfigBlock(kit(), h, 0x40, block); }, {blockWrite}},
  };
  for (const auto& c : cases) {
    // A new simulator for each case, so neither memory nor a selected register carries over from
    // the one before.
    Start("switch 0x40");
    EnableI2cMode(kit(), handle_);
    // Drops the mode report, which would otherwise head the list of written reports.
    simulator().ClearLog();
    c.run(handle_);
    std::vector<Bytes> expected;
    for (const Bytes& leading : c.reports) expected.push_back(Padded(leading, 64));
    EXPECT_EQ(expected, simulator().WrittenReports()) << c.name;
    EXPECT_EQ(static_cast<int>(c.reports.size()), simulator().Counts().reads) << c.name;
  }
}

// The block needs 37-byte reports; an 8-byte dongle, or one whose product is
// unknown, must not have it cut into its buffer or passed off as sent.
TEST_F(TransportTest, BlockThatDoesNotFitTheReportIsNotSent) {
  for (const char* product : {"product 0x1501", "product 0x1234"}) {
    // 66 digits are 33 bytes of 0x11, the same block that is compared at the end. It is neither
    // zero like the output buffer nor zero like the block to be written, so a partial read or
    // write would show.
    Start(std::string(product) + "; switch 0x40 memory " + std::string(66, '1'));
    EnableI2cMode(kit(), handle_);
    simulator().ClearLog();
    DeviceBlock out{};
    // The size is checked before anything is sent: the result is kShortWrite, the output stays as
    // it was, and the simulator counts no block request.
    EXPECT_EQ(kShortWrite, ReadConfigBlock(kit(), handle_, 0x40, out)) << product;
    EXPECT_EQ(kShortWrite, WriteConfigBlock(kit(), handle_, 0x40, ConfigBlock{})) << product;
    EXPECT_EQ(DeviceBlock{}, out) << product;
    EXPECT_EQ(0, simulator().Counts().Of(sim::Operation::kBlockRead)) << product;
    EXPECT_EQ(0, simulator().Counts().Of(sim::Operation::kBlockWrite)) << product;
    DeviceBlock untouched{};
    untouched.fill(0x11);
    EXPECT_EQ(untouched, simulator().Memory(0x40)) << product;
  }
}

TEST_F(TransportTest, EightByteDongleStillReadsTheType) {
  // The type request has only four leading bytes, so it fits an 8-byte report where the 37 bytes
  // of a block do not.
  Start("product 0x1501; switch 0x40 type 13");
  EnableI2cMode(kit(), handle_);
  EXPECT_EQ(13, ReadSwitchType(kit(), handle_, 0x40));
}

TEST_F(TransportTest, CloseDongleClosesOnceAndForgets) {
  Start("switch 0x40");
  // CloseDongle sets the handle it is given to null, so a copy is closed and the fixture's own
  // handle stays unchanged.
  DongleHandle handle = handle_;
  CloseDongle(kit(), handle);
  EXPECT_EQ(nullptr, handle);
  // The handle is null by now, so this call never reaches the kit and the close count stays at
  // one.
  CloseDongle(kit(), handle);
  EXPECT_EQ(1, simulator().Counts().closes);
  EXPECT_EQ(0, simulator().OpenHandles());
}

}  // namespace
}  // namespace tkr::test
