// The language a front end starts in: German for German (Germany), English
// for every other language. The window asks Windows for the user's interface
// language; the console tool on Linux reads the locale variables.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "i18n/text_table.h"

namespace tkr {

// A Windows LANGID: only 1031, German (Germany), gives German.
constexpr UiLanguage StartLanguageOfLangId(unsigned langId) {
  return langId == kLanguageIdGerman ? UiLanguage::German : UiLanguage::English;
}

// A POSIX locale name such as "de_DE.UTF-8" or "de_DE@euro": German for
// language "de" with territory DE or none; English for anything else,
// "C" and "POSIX" among it.
UiLanguage StartLanguageOfLocale(std::string_view locale);

// The locale that decides messages: the first of LC_ALL, LC_MESSAGES and LANG
// that is set and not empty; English when none is.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;
UiLanguage StartLanguageOfEnvironment(const EnvironmentLookup& lookup);

// The console tool's rule, as programs on a console read the locale: the
// language part decides, so de_AT and de_CH give German too.
constexpr UiLanguage ConsoleLanguageOfLangId(unsigned langId) {
  return (langId & 0x3FF) == (kLanguageIdGerman & 0x3FF) ? UiLanguage::German : UiLanguage::English;
}
UiLanguage ConsoleLanguageOfLocale(std::string_view locale);
// The first entry of LANGUAGE when it is set, else the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty; English when none is.
UiLanguage ConsoleLanguageOfEnvironment(const EnvironmentLookup& lookup);

}  // namespace tkr
