// What one key side does, in words of the window's string tables: the lines
// the picture and the page's table show.
#pragma once

#include <string>

#include "block/config_block.h"
#include "block/key_side.h"
#include "i18n/text_table.h"

namespace tkr {

enum class SideState {
  kOwn,        // the side has settings of its own
  kFollowsA,   // a B side that only follows its A side
  kNotInUse,   // rocker 2 of a one-rocker switch
};

struct SideTexts {
  SideState state = SideState::kOwn;
  std::string name;          // "1A"
  std::string heading;       // "Tastwippe 1 - A"
  std::string mode;          // mode name; empty unless kOwn
  std::string settingLabel;  // "Szene:" or "Dimmwert:"; empty when the mode has no setting
  std::string setting;       // "Gehe zu 3", "Von 0 bis 5", "50 %"
  std::string devicesLabel;  // "Geräte"
  std::string devices;       // "Alle", "Einzeln 5", "Gruppe 2"
  std::string note;          // "folgt Seite A" or "nicht verwendet"; empty for kOwn
};

SideTexts DescribeSide(const ConfigBlock& block, KeySide side, UiLanguage language);

// Texts of the string table with a trailing colon taken off, for headings.
std::string WithoutColon(std::string_view text);

}  // namespace tkr
