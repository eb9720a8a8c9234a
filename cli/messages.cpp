#include "cli/messages.h"

#include "i18n/format_text.h"

namespace tkr::cli {
namespace {

// One language per process run; the tests run the tool in process, one run
// after another, and each run sets it anew.
UiLanguage g_language = UiLanguage::English;

}  // namespace

void SetMessageLanguage(UiLanguage language) { g_language = language; }

UiLanguage MessageLanguage() { return g_language; }

std::string Message(unsigned id, std::initializer_list<std::string_view> args) {
  return FormatText(TextOf(g_language, id), args);
}

}  // namespace tkr::cli
