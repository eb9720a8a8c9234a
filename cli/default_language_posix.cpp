/*
 * Derives the starting language from the environment lookup the caller supplies.
 */
#include "cli/tool.h"

namespace tkr::cli {

UiLanguage DefaultLanguage(const EnvironmentLookup& environment) { return StartLanguageOfEnvironment(environment); }

}  // namespace tkr::cli
