// The start language: German only for German (Germany), from a Windows
// LANGID or from the POSIX locale variables.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "i18n/start_language.h"

namespace tkr::test {
namespace {

// 1031, 2055 and 3079 are 0x0407, 0x0807 and 0x0C07: they share the primary language 7 and differ
// in the sublanguage. A test of the primary language alone would therefore fail on two of them.
TEST(StartLanguage, LangIdGermanOnlyForGermanGermany) {
  const struct {
    unsigned langId;
    UiLanguage expected;
  } cases[] = {{1031, UiLanguage::German},  {3079, UiLanguage::English}, {2055, UiLanguage::English},
               {1033, UiLanguage::English}, {1036, UiLanguage::English}, {0, UiLanguage::English}};
  for (const auto& c : cases) EXPECT_EQ(c.expected, StartLanguageOfLangId(c.langId)) << c.langId;
}

// The codeset after the dot and the modifier after the @ do not matter, but the territory does:
// de_AT gives English, plain de German. "deu" catches a lookup that compares just the first two
// letters.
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

// LC_ALL goes before LC_MESSAGES, and that before LANG. The first one with a value decides even
// when it is not German: LC_ALL "C" beats a German LC_MESSAGES. An empty LC_ALL counts as not set,
// so LANG decides.
TEST(StartLanguage, FirstSetLocaleVariableDecides) {
  using Env = std::map<std::string, std::string>;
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
    // Takes the place of the real environment, so the locale of the machine running the test has
    // no influence. A missing name gives nullopt, which differs from a variable set to an empty
    // text.
    const auto lookup = [&](const char* name) -> std::optional<std::string> {
      const auto found = c.env.find(name);
      return found == c.env.end() ? std::nullopt : std::optional<std::string>(found->second);
    };
    EXPECT_EQ(c.expected, StartLanguageOfEnvironment(lookup)) << ::testing::PrintToString(c.env);
  }
}

}  // namespace
}  // namespace tkr::test
