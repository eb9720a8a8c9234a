// A configuration as a person reads it, in the words beside the window's
// labels: per key side its fields, each a label and a text, and the lines
// tkr20 read prints. The console tool and the window's hardware check both
// say a configuration so.
#pragma once

#include <string>
#include <vector>

#include "block/config_block.h"
#include "config/panel_model.h"
#include "i18n/text_table.h"

namespace tkr {

struct FieldWords {
  std::string key;    // inUse, follows, mode, scene, level, address
  std::string label;  // "Modus:"; empty for inUse and follows
  std::string text;
};

// What a side says, in order: inUse (only when not in use), follows (a B
// side that follows its A side), or mode, scene or level as the mode has
// them, and address.
std::vector<FieldWords> SideWords(const KeySideFacts& facts, UiLanguage language);

// "2 Tastwippen" or "1 Tastwippe".
std::string RockersWords(bool oneRocker, UiLanguage language);

// The rocker count, then per key side its caption and, indented, its fields
// with their labels aligned.
std::vector<std::string> ConfigLines(const ConfigBlock& block, UiLanguage language);

}  // namespace tkr
