// An audit's differences in the window's words: each part of the switch
// whose description differs from the plan's (the rocker count, a key side),
// found and planned side by side; bytes that differ where the descriptions
// agree are named as such.
#pragma once

#include <string>

#include "block/config_block.h"
#include "ui/commissioning/run_words.h"

namespace tkr {

// "1A: SZENE aufrufen, Gehe zu 3, Gruppe 2 statt DIMMEN 2-Tast-Bedienung, Alle; ..."
std::string AuditDifferencesText(const ConfigBlock& planned, const ConfigBlock& found, const SayText& say,
                                 UiLanguage language);

}  // namespace tkr
