// The console's rule: German for every German interface language.
#include <windows.h>

#include "cli/tool.h"

namespace tkr::cli {

UiLanguage DefaultLanguage(const EnvironmentLookup&) { return ConsoleLanguageOfLangId(::GetUserDefaultUILanguage()); }

}  // namespace tkr::cli
