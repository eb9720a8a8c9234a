// Compiled, never run, by the tests of tests/i18n/CMakeLists.txt: the text
// kStrCliSetFollowsA has four places, so giving it ARGUMENTS other than 4 must
// not build.
#include <string>

#include "i18n/string_ids.h"
#include "i18n/text_id.h"

#define TKR_ARGS_3 "mode=deadman", "1B", "1A"
#define TKR_ARGS_4 TKR_ARGS_3, "1A"
#define TKR_ARGS_5 TKR_ARGS_4, "extra"
#define TKR_ARGS_OF(n) TKR_ARGS_##n
#define TKR_ARGS(n) TKR_ARGS_OF(n)

std::string Refusal() {
  return tkr::TextWith(tkr::UiLanguage::English, tkr::kStrCliSetFollowsA, {TKR_ARGS(ARGUMENTS)});
}
