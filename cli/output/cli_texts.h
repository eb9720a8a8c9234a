// The few words of tkr20's own tables and listings that the window has no
// text for, from the console's catalog, gathered by what they label.
// Everything the window also shows (captions, labels, mode names, scene
// prefixes) comes from the texts the window carries.
#pragma once

#include <string_view>

#include "i18n/text_table.h"

namespace tkr::cli {

struct CliTexts {
  std::string_view follows;          // before the caption of the A side
  std::string_view noMeaning;        // a rocker-2 side of a one-rocker switch
  std::string_view none;             // a list without selection
  std::string_view address;          // scan table headings
  std::string_view type;
  std::string_view device;
  std::string_view typeUnknown;
  std::string_view dongle;           // scan's list of several dongles
  std::string_view node;
  std::string_view serial;
  std::string_view rockersField;     // diff: the rocker count
  std::string_view inUseField;       // diff: whether a side means anything
  std::string_view rockerByte;       // diff: raw bytes
  std::string_view addressByte;
  std::string_view functionByte;
  std::string_view slot;             // diff: a carried slot 4..15
};

const CliTexts& TextsOf(UiLanguage language);

}  // namespace tkr::cli
