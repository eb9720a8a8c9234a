#include "i18n/format_text.h"

namespace tkr {

std::wstring FormatText(std::wstring_view pattern, std::initializer_list<std::wstring_view> args) {
  std::wstring text;
  auto next = args.begin();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != L'%' || i + 1 == pattern.size()) {
      text += pattern[i];
      continue;
    }
    const wchar_t kind = pattern[i + 1];
    if (kind == L's') {
      if (next != args.end()) text += *next++;
      ++i;
    } else if (kind == L'%') {
      text += L'%';
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

}  // namespace tkr
