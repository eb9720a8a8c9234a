// What the simulated dongle and its bus look like: whether the dongle is
// attached, its product ID, the wall switches on its I2C bus, the faults to
// inject, and where the switches' memory and the transaction log are kept.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "block/config_block.h"
#include "device/i2c_transport.h"
#include "sim/fault.h"

namespace tkr::sim {

inline constexpr std::uint32_t kDefaultProductId = kProductIoWarrior56;
inline constexpr std::uint8_t kDefaultSwitchAddress = 0x40;
inline constexpr std::uint8_t kDefaultSwitchType = 13;      // TKR20

struct SwitchSetup {
  std::uint8_t address = kDefaultSwitchAddress;  // write form: even, 2..254
  std::uint8_t type = kDefaultSwitchType;
  DeviceBlock memory{};                          // device order
};

// A switch that appears on the bus or leaves it while a program runs, for
// tests of a station that waits for one switch after another. It fires on a
// request of the simulated dongle, so a schedule does not depend on time:
// just before the n-th request of a kind ("at"), or just before the k-th
// probe after the n-th request of a kind has run ("after ... probes k").
struct PlugEvent {
  Operation operation = Operation::kProbe;
  int occurrence = 1;   // 1 = the first such request since set-up
  int probesAfter = 0;  // 0: just before that request; k: before the k-th probe after it
  bool plug = true;     // false: the switch at device.address leaves the bus
  SwitchSetup device;   // plug: the switch that appears, replacing one at its address
};

struct Setup {
  bool dongleAttached = true;
  std::uint32_t productId = kDefaultProductId;
  std::vector<SwitchSetup> switches;  // an empty bus unless listed
  std::vector<Fault> faults;
  std::vector<PlugEvent> plugEvents;  // switches plugged in or pulled while it runs
  std::string memoryFile;  // where the switches keep their memory across runs
  std::string logFile;     // transaction log in hex, one line per kit call
  // Also keep the log in memory, for a test that reads it. Off by default: it
  // grows with every kit call, so a long run would grow without bound.
  bool keepLog = false;
};

// Two rockers; 1A dims both ways on all devices (1B follows it), 2A recalls
// scene 3 on group 2, 2B sets 50 % on short address 5.
DeviceBlock DefaultMemory();

// The simulator without any configuration: one such TKR20 at address 0x40.
Setup DefaultSetup();

}  // namespace tkr::sim
