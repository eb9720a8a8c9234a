// Console demo of the device link through the real kit loader: open the
// dongle, check it, switch on I2C, find the wall switch, read its type and
// its configuration block, and print the block.
#include <cstdio>
#include <string>

#include "block/key_side.h"
#include "device/i2c_transport.h"
#include "device/kit_loader.h"
#include "device/wall_switch.h"

namespace {

using namespace tkr;

// Sixteen bytes to a row: byte 0 gets the indent alone, bytes 16, 32 and so on a line break before
// it, and the rest a single space.
void PrintBytes(const char* title, const std::uint8_t* bytes, std::size_t count) {
  std::printf("%s\n", title);
  for (std::size_t i = 0; i < count; ++i) {
    std::printf("%s%02X", i % 16 == 0 ? (i == 0 ? "  " : "\n  ") : " ", bytes[i]);
  }
  std::printf("\n");
}

// Expects key-side order, because the index helpers count in that order; a block as read from the
// device has to go through ToKeySideOrder first.
void PrintKeySides(const ConfigBlock& block) {
  std::printf("rocker byte %02X (%s)\n", block[kRockerByteIndex], block[kRockerByteIndex] == 0 ? "two rockers" : "one rocker");
  for (KeySide side : kKeySides) {
    std::printf("  %s  function %02X  address %02X\n", std::string(KeySideName(side)).c_str(),
                block[FunctionByteIndex(Index(side))], block[AddressByteIndex(Index(side))]);
  }
}

// Each step depends on the one before, so the first that fails prints its reason and returns 1.
// The handle stays the caller's on every path; nothing here closes it.
int Run(const KitFunctions& kit, DongleHandle handle) {
  const std::uint32_t productId = kit.productId(handle);
  std::printf("dongle: product ID 0x%04X, report size %d\n", productId, GetReportSize(kit, handle));
  if (productId != kProductIoWarrior56) {
    std::printf("not an IO-Warrior56\n");
    return 1;
  }
  EnableI2cMode(kit, handle);
  const std::uint8_t address = FindSwitch(kit, handle);
  // Address 0 is FindSwitch's answer for "none found", so it must not be passed on to the reads
  // below.
  if (address == 0) {
    std::printf("no device answers on the I2C bus (127 addresses probed)\n");
    return 1;
  }
  std::printf("switch at address 0x%02X\n", address);
  const int type = ReadSwitchType(kit, handle, address);
  std::printf("type %d%s\n", type, type == kSwitchTypeTkr20 ? " (TKR20)" : " (not a TKR20)");
  if (type != kSwitchTypeTkr20) return 1;

  DeviceBlock device{};
  const int result = ReadConfigBlock(kit, handle, address, device);
  if (result != kOk) {
    std::printf("block read failed: %d\n", result);
    return 1;
  }
  PrintBytes("block, device order:", device.data(), device.size());
  const ConfigBlock block = ToKeySideOrder(device);
  PrintBytes("block, key-side order:", block.data(), block.size());
  PrintKeySides(block);
  return 0;
}

}  // namespace

int main() {
  const KitFunctions& kit = LoadedKit();
  DongleHandle handle = kit.open();
  if (handle == nullptr) {
    // A null handle has two causes, and only the loader can tell them apart: the library is there
    // but no dongle is, or the library itself did not load.
    std::printf("no dongle: %s\n", KitLibraryLoaded() ? "none attached" : "iowkit.dll not found or incomplete");
    return 1;
  }
  const int status = Run(kit, handle);
  // Reached whatever Run returned, so the early returns in there need no clean-up of their own.
  CloseDongle(kit, handle);
  return status;
}
