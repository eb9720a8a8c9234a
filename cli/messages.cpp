#include "cli/messages.h"

namespace tkr::cli {
namespace {

// One language per process run; the tests run the tool in process, one run
// after another, and each run sets it anew.
UiLanguage g_language = UiLanguage::English;

}  // namespace

void SetMessageLanguage(UiLanguage language) { g_language = language; }

UiLanguage MessageLanguage() { return g_language; }

std::string Message(TextId<0> id) { return TextWith(g_language, id); }

}  // namespace tkr::cli
