/*
 * Fills message patterns in a single pass, with one template behind the wide and UTF-8 overloads.
 * Arguments are appended without being scanned, so "100%% of %s" with "a%sb" gives "100% of a%sb".
 */
#include "i18n/format_text.h"

namespace tkr {

namespace {

template <class Char, class Args>
std::basic_string<Char> Fill(std::basic_string_view<Char> pattern, const Args& args) {
  std::basic_string<Char> text;
  auto next = args.begin();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // A '%' at the very end has no partner and is copied, which also keeps the look at i + 1
    // within the pattern.
    if (pattern[i] != Char('%') || i + 1 == pattern.size()) {
      text += pattern[i];
      continue;
    }
    const Char kind = pattern[i + 1];
    if (kind == Char('s')) {
      if (next != args.end()) text += *next++;
      ++i;
    } else if (kind == Char('%')) {
      text += Char('%');
      ++i;
    } else {
      // Only the '%' is copied here; the character after it follows in the next round, so "%d"
      // comes out unchanged.
      text += pattern[i];
    }
  }
  return text;
}

}  // namespace

std::wstring FormatText(std::wstring_view pattern, std::initializer_list<std::wstring_view> args) {
  return Fill(pattern, args);
}

std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args) {
  return Fill(pattern, args);
}

std::string FormatText(std::string_view pattern, const std::vector<std::string>& args) {
  return Fill(pattern, args);
}

std::string FilledText(std::string_view pattern, std::span<const std::string_view> args) {
  return Fill(pattern, args);
}

}  // namespace tkr
