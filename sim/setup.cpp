#include "sim/setup.h"

namespace tkr::sim {

DeviceBlock DefaultMemory() {
  ConfigBlock block{};
  block[kRockerByteIndex] = 0;  // two rockers
  const std::uint8_t function[4] = {0x00, 0x00, 0x34, 0x7E};  // dim 2-button; (copy); scene 3; level of 50 %
  const std::uint8_t address[4] = {0xFF, 0xFF, 0x85, 0x0A};   // all; (copy); group 2; short address 5, level
  for (std::size_t side = 0; side < 4; ++side) {
    block[FunctionByteIndex(side)] = function[side];
    block[AddressByteIndex(side)] = address[side];
  }
  return ToDeviceOrder(block);
}

Setup DefaultSetup() {
  Setup setup;
  setup.switches.push_back(SwitchSetup{kDefaultSwitchAddress, kDefaultSwitchType, DefaultMemory()});
  return setup;
}

}  // namespace tkr::sim
