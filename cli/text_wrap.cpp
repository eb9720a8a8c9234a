/*
 * Breaks text into lines by columns, not bytes. WrapLines splits at '\n', takes off each line's
 * indent and hands the rest to WrapWords with what is left of the width, then puts the indent back
 * in front of the rows.
 */
#include "cli/text_wrap.h"

#include <algorithm>

namespace tkr::cli {

std::size_t ColumnsOf(std::string_view text) {
  std::size_t columns = 0;
  for (char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++columns;  // not a UTF-8 continuation byte
  }
  return columns;
}

std::vector<std::string> WrapWords(std::string_view text, std::size_t width, std::size_t firstWidth) {
  std::vector<std::string> lines;
  std::string line;
  std::string_view gap;  // the blanks before the word, as the text has them
  for (std::size_t start = text.find_first_not_of(' '); start < text.size();) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    const std::string_view word = text.substr(start, end - start);
    // A word is taken into an empty line whatever its length, so an overlong one cannot stall the
    // loop. At width 10, "alpha beta" (5+1+4) just fits and a following "gamma" starts a new line,
    // where the gap before it is dropped.
    if (!line.empty() && ColumnsOf(line) + gap.size() + ColumnsOf(word) > (lines.empty() ? firstWidth : width)) {
      lines.push_back(std::move(line));
      line.clear();
    }
    if (!line.empty()) line += gap;
    line += word;
    start = std::min(text.find_first_not_of(' ', end), text.size());
    gap = text.substr(end, start - end);
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

std::string WrapLines(std::string_view text, std::size_t width, std::size_t hanging) {
  std::string wrapped;
  std::size_t start = 0;
  // A final '\n' leaves start equal to the size: that last, empty round adds no extra line.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = text.substr(start, end - start);
    const std::size_t indent = std::min(line.find_first_not_of(' '), line.size());
    const std::string first(indent, ' ');
    const std::string next(indent + hanging, ' ');
    // At least 1 column, as the unsigned subtraction would wrap round to a huge width.
    const auto room = [width](std::size_t taken) { return width > taken ? width - taken : 1; };
    const std::vector<std::string> rows = WrapWords(line.substr(indent), room(next.size()), room(first.size()));
    if (rows.empty() && end < text.size()) wrapped += '\n';  // an empty line stays
    for (std::size_t i = 0; i < rows.size(); ++i) wrapped += (i == 0 ? first : next) + rows[i] + '\n';
    if (end == text.size()) break;
    start = end + 1;
  }
  return wrapped;
}

}  // namespace tkr::cli
