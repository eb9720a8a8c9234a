// Why a file could not be opened or written, in the window's words.
#pragma once

#include <string>
#include <system_error>

#include "config/file_cause.h"
#include "i18n/text_table.h"

namespace tkr {

// Our own words for the causes a user can act on; for the rest the system's
// text in `language`, or its number when the system has none in it.
std::wstring FileCauseTextIn(UiLanguage language, FileCause cause, const std::error_code& error);

}  // namespace tkr
