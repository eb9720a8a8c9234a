// The scan and the block's two byte orders, end to end through the
// simulated switch.
#include <vector>

#include "device/i2c_transport.h"
#include "device/wall_switch.h"
#include "tests/device/sim_fixture.h"

namespace tkr::test {
namespace {

// Checks the scan for a switch and the conversion between the order of bytes in the device and the
// key-side order of a ConfigBlock. StartWith puts a known memory into a switch at 0x40, turns the
// I2C mode on and clears the log, so the written reports begin with the operation under test. The
// tests then compare blocks, simulator memory and raw reports with that memory.
class WallSwitchTest : public SimFixture {
 protected:
  void StartWith(const DeviceBlock& memory) {
    sim::Setup setup;
    setup.switches.push_back({0x40, 13, memory});
    Start(std::move(setup));
    EnableI2cMode(kit(), handle_);
    simulator().ClearLog();
  }

  // Address byte of every probe written, in order.
  std::vector<int> ProbedAddresses() {
    std::vector<int> addresses;
    for (const auto& report : simulator().WrittenReports()) {
      // A type read and a block read also start with 0x03, but ask for 6 and 33 bytes; a count of
      // 2 marks the probe.
      if (report[0] == 0x03 && report[1] == 0x02) addresses.push_back(report[2]);
    }
    return addresses;
  }
};

TEST_F(WallSwitchTest, ScanProbesEvenAddressesUpToTheFirstAnswer) {
  const struct {
    const char* bus;
    int found;
  } cases[] = {{"", 0}, {"switch 0x40", 0x40}, {"switch 2", 2}, {"switch 254", 254},
               {"switch 0x60; switch 0x40", 0x40}, {"switch 0x40; switch 0x42", 0x40}};
  for (const auto& c : cases) {
    Start(c.bus);
    EnableI2cMode(kit(), handle_);
    simulator().ClearLog();
    EXPECT_EQ(c.found, FindSwitch(kit(), handle_)) << "bus '" << c.bus << "'";
    std::vector<int> expected;
    // Without a switch the scan runs through to 254, which makes 127 probes; with one at 0x40 it
    // stops after 32. The order of the set-up text does not matter, as the bus listing 0x60 first
    // shows.
    for (int address = 2; address <= (c.found == 0 ? 254 : c.found); address += 2) expected.push_back(address);
    EXPECT_EQ(expected, ProbedAddresses()) << "bus '" << c.bus << "'";
    EXPECT_EQ(static_cast<int>(expected.size()), simulator().Counts().reads) << "bus '" << c.bus << "'";
  }
}

TEST_F(WallSwitchTest, ReadOutPutsDeviceBytesInKeySideOrder) {
  const DeviceBlock device = DistinctDeviceBlock();
  StartWith(device);
  ConfigBlock block{};
  ASSERT_EQ(kOk, ReadOutConfig(kit(), handle_, 0x40, block));

  // In the device, A and B entries lie in separate groups of eight: functions at 0 and 16,
  // addresses at 8 and 24. Function 2B has index 3, so it comes from byte 16 + 1 = 17 and must
  // read 0xA0 + 17 = 0xB1.
  const struct {
    const char* field;
    std::size_t keySideIndex;
    std::size_t deviceIndex;
  } cases[] = {
      {"rocker", kRockerByteIndex, 32},
      {"function 1A", FunctionByteIndex(0), 0},  {"function 1B", FunctionByteIndex(1), 16},
      {"function 2A", FunctionByteIndex(2), 1},  {"function 2B", FunctionByteIndex(3), 17},
      {"address 1A", AddressByteIndex(0), 8},    {"address 1B", AddressByteIndex(1), 24},
      {"address 2A", AddressByteIndex(2), 9},    {"address 2B", AddressByteIndex(3), 25},
      {"function 15", FunctionByteIndex(15), 23}, {"address 15", AddressByteIndex(15), 31},
  };
  for (const auto& c : cases) EXPECT_EQ(device[c.deviceIndex], block[c.keySideIndex]) << c.field;
}

TEST_F(WallSwitchTest, WritingTheBlockReadGivesBackTheSameDeviceBytes) {
  const DeviceBlock device = DistinctDeviceBlock();
  StartWith(device);
  ConfigBlock block{};
  ASSERT_EQ(kOk, ReadOutConfig(kit(), handle_, 0x40, block));
  // Wiped first, so that the device bytes can only come back through the write.
  simulator().SetMemory(0x40, DeviceBlock{});
  simulator().ClearLog();

  ASSERT_EQ(kOk, WriteConfigBlock(kit(), handle_, 0x40, block));
  EXPECT_EQ(device, simulator().Memory(0x40));
  const std::vector<std::uint8_t> report = simulator().WrittenReports().at(0);
  EXPECT_EQ(std::vector<std::uint8_t>(device.begin(), device.end()),
            std::vector<std::uint8_t>(report.begin() + 4, report.begin() + 37));
}

TEST_F(WallSwitchTest, BlockReadDeliversDeviceOrder) {
  const DeviceBlock device = DistinctDeviceBlock();
  StartWith(device);
  DeviceBlock out{};
  ASSERT_EQ(kOk, ReadConfigBlock(kit(), handle_, 0x40, out));
  EXPECT_EQ(device, out);
}

}  // namespace
}  // namespace tkr::test
