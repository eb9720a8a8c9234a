// Rows of the generated text tables (i18n/make_texts.py). Each program links
// the table of the texts it says; TextOf answers from it.
#pragma once

#include <span>
#include <string_view>

namespace tkr {

struct TextRow {
  unsigned id;
  std::string_view text;  // UTF-8
};

extern const std::span<const TextRow> kGermanProgramRows;
extern const std::span<const TextRow> kEnglishProgramRows;

}  // namespace tkr
