// Every text tkr20 prints for a person, in the tool's language: a text of the
// shared tables (i18n/string_ids.h) by its number, its "%s" places filled in
// order. A subcommand adds its texts to the tables and asks for them here.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "i18n/text_table.h"

namespace tkr::cli {

// Chosen once per run, before the command line is parsed (tkr20_app.cpp).
void SetMessageLanguage(UiLanguage language);
UiLanguage MessageLanguage();

// Text `id` in the tool's language with its places filled.
std::string Message(unsigned id, std::initializer_list<std::string_view> args = {});

}  // namespace tkr::cli
