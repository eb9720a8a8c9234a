// The C library's text: English, as tkr20 never sets a locale.
#include "cli/file_cause_text.h"

namespace tkr::cli {

std::string SystemErrorText(const std::error_code& error) { return error.message(); }

}  // namespace tkr::cli
