/*
 * Words a file error in three steps: the cause's own sentence if the table has one, else the
 * system's text, else the bare number.
 */
#include "ui/file_cause_text.h"

#include <cstdint>
#include <system_error>

#include "i18n/localized_string.h"
#include "i18n/string_ids.h"
#include "i18n/system_message.h"
#include "i18n/wide_text.h"

namespace tkr {

std::wstring FileCauseText(const FileError& error, UiLanguage language) {
  const auto index = static_cast<std::size_t>(error.cause);
  if (index < kStrFileCauses.size()) {
    return LoadLocalizedString(kStrFileCauses[index], std::wstring(LanguageLibraryOf(language)));
  }
  const auto code = static_cast<std::uint32_t>(error.code.value());
  std::wstring text;
  // Only system-category values are Windows error numbers; the same number in another category
  // means something else, so it goes straight to the number form.
  if (error.code.category() == std::system_category()) text = SystemMessageText(code, LanguageIdOf(language));
  return text.empty() ? L"Code " + WideNumber(code) : text;
}

}  // namespace tkr
