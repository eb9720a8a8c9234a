/*
 * Carries switch memory between a text file and the simulated switches. Loading matches lines to
 * switches by address, while saving rewrites the whole file from the current list.
 */
#include "sim/memory_file.h"

#include <charconv>
#include <cstdio>
#include <fstream>

#include "sim/host_path.h"
#include "sim/setup_text.h"
#include "sim/transaction_log.h"

namespace tkr::sim {

void LoadMemoryFile(const std::string& path, std::vector<SimulatedSwitch>& switches) {
  std::ifstream in(HostPath(path));
  std::string addressText, hex;
  while (in >> addressText >> hex) {
    unsigned address = 0;
    const bool hexAddress = addressText.rfind("0x", 0) == 0;
    const char* begin = addressText.data() + (hexAddress ? 2 : 0);
    const auto [end, ec] = std::from_chars(begin, addressText.data() + addressText.size(), address, hexAddress ? 16 : 10);
    DeviceBlock memory{};
    // The address must be used up to its last character and the hex must fill a block; a pair such
    // as "0x40z" is skipped and reading goes on.
    if (ec != std::errc() || end != addressText.data() + addressText.size() || !ParseBlockHex(hex, memory)) continue;
    for (SimulatedSwitch& device : switches) {
      if (device.Address() == address) device.SetMemory(memory);
    }
  }
}

bool SaveMemoryFile(const std::string& path, const std::vector<SimulatedSwitch>& switches) {
  std::ofstream out(HostPath(path), std::ios::trunc);
  for (const SimulatedSwitch& device : switches) {
    char address[8];
    std::snprintf(address, sizeof address, "0x%02X", device.Address());
    std::string hex = HexBytes({device.Memory().begin(), device.Memory().end()});
    // Loading takes the hex as one word, so a space inside would split it.
    std::erase(hex, ' ');
    out << address << ' ' << hex << '\n';
  }
  // Flushing here brings out write errors that buffering would hide.
  return static_cast<bool>(out.flush());
}

}  // namespace tkr::sim
