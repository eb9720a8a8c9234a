// The texts of the core and the console tool in both languages as UTF-8,
// without Windows. They come from the same catalogs (i18n/texts/) as the
// window's own table, german.dll and english.dll, so no front end can word a
// text differently; each program links the table of the texts it says.
#pragma once

#include <string>
#include <string_view>

#include "i18n/mode_names.h"

namespace tkr {

enum class UiLanguage { German, English };

constexpr unsigned LanguageIdOf(UiLanguage language) {
  return language == UiLanguage::German ? kLanguageIdGerman : 0;
}

// The library beside the window's executable that holds `language`'s texts.
constexpr std::wstring_view LanguageLibraryOf(UiLanguage language) {
  return language == UiLanguage::German ? L"german.dll" : L"english.dll";
}

// Text `id` (i18n/string_ids.h) in `language`; empty when that language has none.
std::string_view TextOf(UiLanguage language, unsigned id);

// The name of mode 0..7 and the scene-list prefix of modes 4 and 5 (empty for
// other modes), from g_modeNames and g_scenePrefixes.
std::string ModeNameOf(UiLanguage language, int mode);
std::string ScenePrefixOf(UiLanguage language, int mode);

// UTF-8 form of a wide string (UTF-16 on Windows, UTF-32 elsewhere); a lone
// surrogate becomes U+FFFD.
std::string ToUtf8(std::wstring_view text);

}  // namespace tkr
