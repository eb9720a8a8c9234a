// Every text tkr20 prints for a person, in the tool's language: a text of the
// shared tables (i18n/string_ids.h) by its number, its "%s" places filled in
// order. A subcommand adds its texts to the tables and asks for them here;
// a call with more or fewer arguments than the text's places does not build.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "i18n/text_id.h"
#include "i18n/text_table.h"

namespace tkr::cli {

// Chosen once per run, before the command line is parsed (tkr20_app.cpp).
void SetMessageLanguage(UiLanguage language);
UiLanguage MessageLanguage();

// Text `id` in the tool's language with its places filled.
template <std::size_t N>
std::string Message(std::type_identity_t<TextId<N>> id, const std::string_view (&args)[N]) {
  return TextWith<N>(MessageLanguage(), id, args);
}
std::string Message(TextId<0> id);

}  // namespace tkr::cli
