// Why a file failed, in the window's words: our own sentence for the causes a
// user can act on, else the system's text in the window's language, or its
// number when the system has none in that language.
#pragma once

#include <string>

#include "config/file_cause.h"
#include "i18n/text_table.h"

namespace tkr {

std::wstring FileCauseText(const FileError& error, UiLanguage language);

}  // namespace tkr
