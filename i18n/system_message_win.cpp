/*
 * Fetches the text of a Windows error code in one of two fixed languages and trims its end.
 */
#include "i18n/system_message.h"

#include <windows.h>

#include "i18n/mode_names.h"

namespace tkr {

std::wstring SystemMessageText(std::uint32_t code, unsigned languageId) {
  const LANGID language = languageId == kLanguageIdGerman ? MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN)
                                                          : MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
  wchar_t* buffer = nullptr;
  // An explicit language: no other one may answer in its place.
  const DWORD length =
      FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_ALLOCATE_BUFFER,
                     nullptr, code, language, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  // On failure length is 0 and buffer stays null, so the result is an empty string.
  std::wstring text(buffer != nullptr ? buffer : L"", length);
  // FORMAT_MESSAGE_ALLOCATE_BUFFER leaves the buffer to the caller to free; its text is copied by
  // now, and LocalFree accepts null.
  LocalFree(buffer);
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ')) text.pop_back();
  return text;
}

}  // namespace tkr
