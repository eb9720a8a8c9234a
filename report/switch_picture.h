// The picture of the switch front: one or two rockers as the block says,
// each key side labelled with what it does. Plain SVG 1.1: no scripts, no
// styles, no external references; every text is escaped.
#pragma once

#include <string>
#include <string_view>

#include "block/config_block.h"
#include "i18n/text_table.h"

namespace tkr {

// The <svg> element alone, for a page that embeds it. `source` (UTF-8, a
// file's path or the switch it was read from) is named in the bottom line.
std::string SwitchPictureElement(const ConfigBlock& block, UiLanguage language, std::string_view source);

// A complete .svg file: XML declaration and the element.
std::string SwitchPictureDocument(const ConfigBlock& block, UiLanguage language, std::string_view source);

}  // namespace tkr
