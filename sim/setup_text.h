// The simulator's set-up as text, from a file or the environment.
//
// One statement per line (or separated by ';'); '#' starts a comment:
//   dongle present|absent
//   product <id>
//   switch <address> [type <n>] [memory <66 hex digits, device order>]
//   fault <operation> <occurrence> short-write|short-read|status <byte>
//   at <operation> <occurrence> plug <address> [type <n>] [memory <hex>] | unplug <address>
//   after <operation> <occurrence> probes <k> plug ... | unplug <address>
//   memory-file <path>
//   log <path>
// Numbers are decimal or 0x-prefixed hex. A set-up text describes the whole
// bus: it holds exactly the switches it lists.
#pragma once

#include <string>
#include <string_view>

#include "sim/setup.h"

namespace tkr::sim {

// 66 hex digits to 33 bytes; false (block untouched) for anything else.
bool ParseBlockHex(std::string_view hex, DeviceBlock& block);

// Adds the statements of text to setup. False with a message naming the
// line on the first statement it does not understand.
bool ApplySetupText(std::string_view text, Setup& setup, std::string& error);

// TKR_SIM_CONFIG (a set-up file) and TKR_SIM_SETUP (set-up text), applied in
// that order to an empty bus; without either, DefaultSetup(). Then
// TKR_SIM_MEMORY_FILE and TKR_SIM_LOG, when set, name the memory file and the
// log file. False with a message when a text or the file cannot be used.
bool SetupFromEnvironment(Setup& setup, std::string& error);

}  // namespace tkr::sim
