// Windows words its error texts in the user's language and the ANSI code
// page; tkr20's messages are English and UTF-8, so ask for English by name.
#include <cstdint>

#include "cli/file_cause_text.h"
#include "i18n/system_message.h"
#include "i18n/text_table.h"

namespace tkr::cli {

std::string SystemErrorText(const std::error_code& error) {
  const auto code = static_cast<std::uint32_t>(error.value());
  std::string text;
  if (error.category() == std::system_category()) {
    text = ToUtf8(SystemMessageText(code, LanguageIdOf(UiLanguage::English)));
  }
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text.empty() ? "system error " + std::to_string(code) : text;
}

}  // namespace tkr::cli
