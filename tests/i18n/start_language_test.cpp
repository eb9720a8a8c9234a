// The start language: German only for German (Germany), from a Windows
// LANGID or from the POSIX locale variables.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "i18n/start_language.h"

namespace tkr::test {
namespace {

// The low ten bits of a LANGID are the language: 1031 (0x407), 3079 (0xC07) and 2055 (0x807) all
// hold 7 there. The whole number must therefore be compared, or Austria and Switzerland would
// start in German.
TEST(StartLanguage, LangIdGermanOnlyForGermanGermany) {
  const struct {
    unsigned langId;
    UiLanguage expected;
  } cases[] = {{1031, UiLanguage::German},  {3079, UiLanguage::English}, {2055, UiLanguage::English},
               {1033, UiLanguage::English}, {2057, UiLanguage::English}, {1036, UiLanguage::English},
               {0, UiLanguage::English}};
  for (const auto& c : cases) EXPECT_EQ(c.expected, StartLanguageOfLangId(c.langId)) << c.langId;
}

// These are the bare file names that LoadLocalizedString takes.
TEST(StartLanguage, EachLanguageHasItsLibrary) {
  EXPECT_EQ(std::wstring(LanguageLibraryOf(UiLanguage::German)), L"german.dll");
  EXPECT_EQ(std::wstring(LanguageLibraryOf(UiLanguage::English)), L"english.dll");
}

// Whatever follows '.' or '@' has no say. "deu" guards against testing only the first two letters,
// and "de_AT" against ignoring the territory.
TEST(StartLanguage, LocaleGermanForGermanGermanyOrNoTerritory) {
  const struct {
    const char* locale;
    UiLanguage expected;
  } cases[] = {{"de_DE.UTF-8", UiLanguage::German}, {"de_DE", UiLanguage::German},
               {"de_DE@euro", UiLanguage::German},  {"de", UiLanguage::German},
               {"de.UTF-8", UiLanguage::German},    {"de_AT.UTF-8", UiLanguage::English},
               {"de_CH", UiLanguage::English},      {"en_US.UTF-8", UiLanguage::English},
               {"C", UiLanguage::English},          {"POSIX", UiLanguage::English},
               {"C.UTF-8", UiLanguage::English},    {"deu", UiLanguage::English},
               {"", UiLanguage::English}};
  for (const auto& c : cases) EXPECT_EQ(c.expected, StartLanguageOfLocale(c.locale)) << c.locale;
}

TEST(StartLanguage, FirstSetLocaleVariableDecides) {
  using Env = std::map<std::string, std::string>;
  // The order is LC_ALL, LC_MESSAGES, LANG. An empty variable counts as not set, so the last case
  // goes on to LANG, while "C" is a value and ends the search in English.
  const struct {
    Env env;
    UiLanguage expected;
  } cases[] = {
      {{}, UiLanguage::English},
      {{{"LANG", "de_DE.UTF-8"}}, UiLanguage::German},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}}, UiLanguage::English},
      {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, UiLanguage::German},
      {{{"LC_ALL", "C"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, UiLanguage::English},
      {{{"LC_ALL", ""}, {"LANG", "de_DE.UTF-8"}}, UiLanguage::German},
  };
  for (const auto& c : cases) {
    // Stands in for the real environment, so the machine's own locale cannot change the result. A
    // missing variable gives nullopt and an empty one an empty string, which leaves it to the
    // tested function to treat both alike.
    const auto lookup = [&](const char* name) -> std::optional<std::string> {
      const auto found = c.env.find(name);
      return found == c.env.end() ? std::nullopt : std::optional<std::string>(found->second);
    };
    EXPECT_EQ(c.expected, StartLanguageOfEnvironment(lookup)) << ::testing::PrintToString(c.env);
  }
}

// On the console the language part of the locale decides; LANGUAGE comes first.
TEST(ConsoleLanguage, LanguagePartDecides) {
  using Env = std::map<std::string, std::string>;
  // LANGUAGE is a list separated by colons whose first entry decides: "en_GB:de" gives English
  // even with a German LANG. When it is empty, the locale variables follow. "de_AT" is German
  // here, though not for the start language.
  const struct {
    Env env;
    UiLanguage expected;
  } cases[] = {
      {{}, UiLanguage::English},
      {{{"LANG", "de_AT.UTF-8"}}, UiLanguage::German},
      {{{"LC_ALL", "de_CH"}}, UiLanguage::German},
      {{{"LANGUAGE", "de"}}, UiLanguage::German},
      {{{"LANGUAGE", "de:en"}, {"LANG", "en_US.UTF-8"}}, UiLanguage::German},
      {{{"LANGUAGE", "en_GB:de"}, {"LANG", "de_DE.UTF-8"}}, UiLanguage::English},
      {{{"LANGUAGE", ""}, {"LC_MESSAGES", "de_LU"}}, UiLanguage::German},
      {{{"LANG", "deu"}}, UiLanguage::English},
      {{{"LANG", "C.UTF-8"}}, UiLanguage::English},
  };
  for (const auto& c : cases) {
    const auto lookup = [&](const char* name) -> std::optional<std::string> {
      const auto found = c.env.find(name);
      return found == c.env.end() ? std::nullopt : std::optional<std::string>(found->second);
    };
    EXPECT_EQ(c.expected, ConsoleLanguageOfEnvironment(lookup)) << ::testing::PrintToString(c.env);
  }
  // All four share the language value 7 in their low ten bits; 4103 is 0x1007.
  for (unsigned langId : {1031u, 3079u, 2055u, 4103u}) EXPECT_EQ(UiLanguage::German, ConsoleLanguageOfLangId(langId));
  for (unsigned langId : {1033u, 1036u, 0u}) EXPECT_EQ(UiLanguage::English, ConsoleLanguageOfLangId(langId));
}

}  // namespace
}  // namespace tkr::test
