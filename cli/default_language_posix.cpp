/*
 * Takes the default language from the environment through the given lookup.
 */
#include "cli/tool.h"

namespace tkr::cli {

UiLanguage DefaultLanguage(const EnvironmentLookup& environment) { return ConsoleLanguageOfEnvironment(environment); }

}  // namespace tkr::cli
