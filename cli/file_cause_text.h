// Why a file could not be opened, read or written, in the words of tkr20's
// messages (in the tool's language, UTF-8): the window's own sentence for the causes a user
// can act on, the system's text for any other.
#pragma once

#include <string>
#include <system_error>

#include "config/tkr_file.h"

namespace tkr::cli {

// "the file or a folder on its path was not found", "access was denied", ...
std::string FileCauseText(const TkrFileResult& result);
// The same for a failure of the file layer itself.
std::string FileErrorText(const FileError& error);

// The system's English text for `error`, without a closing full stop
// (system_error_text_*.cpp).
std::string SystemErrorText(const std::error_code& error);

}  // namespace tkr::cli
