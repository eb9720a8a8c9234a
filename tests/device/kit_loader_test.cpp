// The simulated iowkit.dll beside the test, loaded through the real loader
// by ordinal: scan, type read, block read and block write.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "device/i2c_transport.h"
#include "device/kit_loader.h"
#include "device/wall_switch.h"
#include "sim/sim_control.h"

namespace tkr::test {
namespace {

// Runs the switch operations through the kit table that LoadedKit fills from the library, and
// checks the outcome through control functions of that same library. The fixture opens a dongle
// first. Control then fetches a function by ordinal, or gives null when the library is not loaded
// or lacks the ordinal, so the tests assert on the pointers before they call them.
template <typename Function>
Function Control(int ordinal) {
  // GetModuleHandleW finds a library that is already loaded and does not load it, so the kit must
  // have been opened before.
  HMODULE module = GetModuleHandleW(L"iowkit.dll");
  return module != nullptr ? reinterpret_cast<Function>(
                                 reinterpret_cast<void*>(GetProcAddress(module, MAKEINTRESOURCEA(ordinal))))
                           : nullptr;
}

class KitLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    handle_ = LoadedKit().open();
    ASSERT_NE(nullptr, handle_) << "iowkit.dll beside the test was not loaded";
    ASSERT_TRUE(KitLibraryLoaded());
  }
  void TearDown() override { CloseDongle(LoadedKit(), handle_); }

  DongleHandle handle_ = nullptr;
};

TEST_F(KitLoaderTest, RunsTheSwitchProtocolThroughTheLibrary) {
  const auto keepLog = Control<TkrSimKeepLogFn>(TKR_SIM_KEEP_LOG);
  const auto readLog = Control<TkrSimReadLogFn>(TKR_SIM_READ_LOG);
  ASSERT_NE(nullptr, keepLog);
  ASSERT_NE(nullptr, readLog);
  // A null buffer asks for the length alone. It is 0 although SetUp has already opened a dongle.
  EXPECT_EQ(0u, readLog(nullptr, 0)) << "the open was kept in memory unasked";
  keepLog(1);
  const KitFunctions& kit = LoadedKit();
  ASSERT_EQ(0x1503u, kit.productId(handle_));
  EnableI2cMode(kit, handle_);
  const std::uint8_t address = FindSwitch(kit, handle_);
  ASSERT_EQ(0x40, address);
  EXPECT_EQ(13, ReadSwitchType(kit, handle_, address));

  ConfigBlock block{};
  ASSERT_EQ(kOk, ReadOutConfig(kit, handle_, address, block));
  std::uint8_t memory[kBlockSize] = {};
  const auto readMemory = Control<TkrSimReadMemoryFn>(TKR_SIM_READ_MEMORY);
  ASSERT_NE(nullptr, readMemory);
  ASSERT_EQ(1, readMemory(address, memory));
  // The block read is in key-side order and the simulator's memory in device order, so one must be
  // converted before they compare.
  EXPECT_EQ(ToDeviceOrder(block), (DeviceBlock{std::to_array(memory)}));

  block[FunctionByteIndex(0)] = 0x03;
  block[AddressByteIndex(0)] = 0x0B;
  ASSERT_EQ(kOk, WriteConfigBlock(kit, handle_, address, block));
  ASSERT_EQ(1, readMemory(address, memory));
  EXPECT_EQ(ToDeviceOrder(block), (DeviceBlock{std::to_array(memory)}));

  // The first call gives the size and the second fills the buffer, with one character to spare.
  std::string log(readLog(nullptr, 0) + 1, '\0');
  readLog(log.data(), static_cast<std::uint32_t>(log.size()));
  EXPECT_NE(std::string::npos, log.find("write h1 pipe 1 len 64 -> 64: 03 02 40\n")) << log;
}

TEST_F(KitLoaderTest, ControlFunctionsConfigureTheBus) {
  const auto configure = Control<TkrSimConfigureFn>(TKR_SIM_CONFIGURE);
  const auto counters = Control<TkrSimGetCountersFn>(TKR_SIM_GET_COUNTERS);
  ASSERT_NE(nullptr, configure);
  ASSERT_NE(nullptr, counters);
  EXPECT_EQ(0, configure("switch 0x41"));
  ASSERT_EQ(1, configure("switch 0x22 type 9"));
  CloseDongle(LoadedKit(), handle_);  // the old handle belonged to the old simulator
  handle_ = LoadedKit().open();
  EnableI2cMode(LoadedKit(), handle_);
  EXPECT_EQ(0x22, FindSwitch(LoadedKit(), handle_));
  EXPECT_EQ(9, ReadSwitchType(LoadedKit(), handle_, 0x22));
  TkrSimCounters counts{};
  counters(&counts);
  // Even addresses only: (0x22 - 2) / 2 + 1 = 17 probes.
  EXPECT_EQ(17, counts.operations[4]) << "probes of 2..0x22";
  EXPECT_EQ(1, counts.openHandles);
  configure(nullptr);
}

TEST_F(KitLoaderTest, PlugControlMakesSwitchesAppearAndLeave) {
  const auto configure = Control<TkrSimConfigureFn>(TKR_SIM_CONFIGURE);
  const auto plug = Control<TkrSimPlugFn>(TKR_SIM_PLUG);
  ASSERT_NE(nullptr, plug);
  ASSERT_EQ(1, configure("dongle present"));
  CloseDongle(LoadedKit(), handle_);
  handle_ = LoadedKit().open();
  EnableI2cMode(LoadedKit(), handle_);
  EXPECT_EQ(0, FindSwitch(LoadedKit(), handle_)) << "an empty bus";
  const std::uint8_t memory[33] = {0x11};
  ASSERT_EQ(1, plug(0x40, 13, memory));
  EXPECT_EQ(0x40, FindSwitch(LoadedKit(), handle_));
  DeviceBlock read{};
  ASSERT_EQ(kOk, ReadConfigBlock(LoadedKit(), handle_, 0x40, read));
  EXPECT_EQ(0x11, read[0]);
  EXPECT_EQ(1, plug(0x40, -1, nullptr));
  EXPECT_EQ(0, FindSwitch(LoadedKit(), handle_)) << "pulled";
  EXPECT_EQ(0, plug(0x40, -1, nullptr)) << "nothing left to pull";
  EXPECT_EQ(0, plug(0x41, 13, nullptr)) << "an odd address";
  configure(nullptr);
}

}  // namespace
}  // namespace tkr::test
