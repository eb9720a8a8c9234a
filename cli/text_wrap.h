// Text broken into lines for a terminal of a given width, with a hanging
// indent: the tool's help, whose descriptions run to 300 characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tkr::cli {

// Characters, not bytes: an umlaut takes one column.
std::size_t ColumnsOf(std::string_view text);

// The words of `text` in lines of at most `width` columns (the first line:
// `firstWidth`); a word longer than that gets a line of its own. Blanks
// within a line stay as they are.
std::vector<std::string> WrapWords(std::string_view text, std::size_t width, std::size_t firstWidth);
inline std::vector<std::string> WrapWords(std::string_view text, std::size_t width) {
  return WrapWords(text, width, width);
}

// `text` (lines separated by '\n') wrapped to `width`; a continuation keeps
// its line's leading blanks plus `hanging` more. Every line ends with '\n'.
std::string WrapLines(std::string_view text, std::size_t width, std::size_t hanging = 0);

}  // namespace tkr::cli
