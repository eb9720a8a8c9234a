// The window's rule: German only when the user's interface language is German (Germany).
#include <windows.h>

#include "cli/tool.h"

namespace tkr::cli {

UiLanguage DefaultLanguage(const EnvironmentLookup&) { return StartLanguageOfLangId(::GetUserDefaultUILanguage()); }

}  // namespace tkr::cli
