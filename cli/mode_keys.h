// The mode keys of the core, under the names the console tool uses.
#pragma once

#include "config/mode_keys.h"

namespace tkr::cli {

using tkr::kModeKeys;
using tkr::ModeKeyList;
using tkr::ParseMode;

}  // namespace tkr::cli
