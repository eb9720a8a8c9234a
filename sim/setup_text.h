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

#include "i18n/text_id.h"
#include "i18n/text_table.h"
#include "sim/setup.h"

namespace tkr::sim {

// 66 hex digits to 33 bytes; false (block untouched) for anything else.
bool ParseBlockHex(std::string_view hex, DeviceBlock& block);

// What a set-up cannot use, as data: the statement (from 1; 0 for the set-up
// file as a whole) and what is wrong with it.
struct SetupError {
  int statement = 0;
  TextMessage what;
};

// Adds the statements of text to setup. False, with the first statement it
// does not understand, on an error.
bool ApplySetupText(std::string_view text, Setup& setup, SetupError& error);

// TKR_SIM_CONFIG (a set-up file) and TKR_SIM_SETUP (set-up text), applied in
// that order to an empty bus; without either, DefaultSetup(). Then
// TKR_SIM_MEMORY_FILE and TKR_SIM_LOG, when set, name the memory file and the
// log file. False when a text or the file cannot be used.
bool SetupFromEnvironment(Setup& setup, SetupError& error);

// "simulator set-up, statement 2: two switches at one address".
std::string SetupErrorText(const SetupError& error, UiLanguage language);

// The same with the error in English, for the substitute DLL and the tests.
bool ApplySetupText(std::string_view text, Setup& setup, std::string& error);
bool SetupFromEnvironment(Setup& setup, std::string& error);

}  // namespace tkr::sim
