// tkr20's help in the tool's language: CLI11's layout, with every
// placeholder (FILE, SIDE, FIELD=VALUE, DIR/ ...) in the user's words, an
// argument shown by its placeholder alone, not by its name in the code, and
// the descriptions wrapped to the terminal's width.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include <CLI/CLI.hpp>

#include "i18n/text_table.h"

namespace tkr::cli {

// `typeName` with each placeholder word in `language` ("FILE.tkr|-" ->
// "DATEI.tkr|-"); file extensions, values and option names stay.
std::string PlaceholdersIn(UiLanguage language, std::string_view typeName);

// Gives every option of `app` and of its subcommands its placeholder in `language`.
void TranslatePlaceholders(CLI::App& app, UiLanguage language);

// Lines of at most `width` columns where the words allow.
std::shared_ptr<CLI::Formatter> MakeHelpFormatter(std::size_t width);

}  // namespace tkr::cli
