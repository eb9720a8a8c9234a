/*
 * Chooses German or English from locale names by two rules: one weighs language and territory, the
 * console's the language alone.
 */
#include "i18n/start_language.h"

namespace tkr {

UiLanguage StartLanguageOfLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier]
  const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
  // "de_AT.UTF-8" is cut to "de_AT" and gives English here.
  return name == "de" || name == "de_DE" ? UiLanguage::German : UiLanguage::English;
}

UiLanguage StartLanguageOfEnvironment(const EnvironmentLookup& lookup) {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::optional<std::string> value = lookup(name);
    if (value && !value->empty()) return StartLanguageOfLocale(*value);
  }
  return UiLanguage::English;
}

UiLanguage ConsoleLanguageOfLocale(std::string_view locale) {
  // The colon ends the first entry of a LANGUAGE list, so "de_AT:en" gives German and "en:de"
  // English.
  const std::string_view language = locale.substr(0, locale.find_first_of("_.@:"));
  return language == "de" ? UiLanguage::German : UiLanguage::English;
}

UiLanguage ConsoleLanguageOfEnvironment(const EnvironmentLookup& lookup) {
  if (const std::optional<std::string> list = lookup("LANGUAGE"); list && !list->empty()) {
    return ConsoleLanguageOfLocale(*list);
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::optional<std::string> value = lookup(name);
    // LC_ALL=C ends the search with English even when LANG is de_DE.
    if (value && !value->empty()) return ConsoleLanguageOfLocale(*value);
  }
  return UiLanguage::English;
}

}  // namespace tkr
