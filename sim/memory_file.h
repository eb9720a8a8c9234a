// The file in which the simulated switches keep their memory across runs:
// one line per switch, "<address> <66 hex digits>" in device order.
#pragma once

#include <string>
#include <vector>

#include "sim/simulated_switch.h"

namespace tkr::sim {

// Gives each switch listed in the file its remembered memory; a missing or
// unreadable file, and lines it cannot use, leave the switches as they are.
void LoadMemoryFile(const std::string& path, std::vector<SimulatedSwitch>& switches);

// Writes the memory of every switch; false when the file cannot be written.
bool SaveMemoryFile(const std::string& path, const std::vector<SimulatedSwitch>& switches);

}  // namespace tkr::sim
