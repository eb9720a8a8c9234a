// Rows of the generated text tables (text_table_data.cpp.in).
#pragma once

#include <string_view>
#include <vector>

namespace tkr {

struct TextRow {
  unsigned id;
  std::string_view text;  // UTF-8
};

extern const std::vector<TextRow> kGermanTextRows;
extern const std::vector<TextRow> kEnglishTextRows;

}  // namespace tkr
