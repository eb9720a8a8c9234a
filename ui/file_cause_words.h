// Why a file failed, in the window's language: the cause's own sentence, or
// the system's text of its code. Every window's file message says it so.
#pragma once

#include <string>
#include <system_error>

#include "config/file_cause.h"
#include "i18n/text_table.h"

namespace tkr {

std::wstring FileCauseWords(FileCause cause, const std::error_code& error, UiLanguage language);

}  // namespace tkr
