#include "app/window_arguments.h"

#include <cstdlib>
#include <cwctype>

namespace tkr {
namespace {

// Windows' own options do not care about case: /Record is /record.
bool IsRecordOption(const std::wstring& argument) {
  std::wstring lower;
  for (wchar_t c : argument) lower += static_cast<wchar_t>(std::towlower(c));
  return lower == L"/record" || lower == L"--record";
}

constexpr wchar_t kRecordEquals[] = L"--record=";

}  // namespace

WindowArguments ParseWindowArguments(const std::vector<std::wstring>& arguments) {
  WindowArguments parsed;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::wstring& argument = arguments[i];
    if (argument.rfind(kRecordEquals, 0) == 0) {
      const std::wstring file = argument.substr(std::size(kRecordEquals) - 1);
      if (file.empty()) {
        parsed.recordWithoutFile = argument;
      } else {
        parsed.recordFile = file;
      }
      continue;
    }
    if (!IsRecordOption(argument)) continue;
    // A following option is no file name: "/record /other" lacks the file.
    const bool fileFollows = i + 1 < arguments.size() && !arguments[i + 1].empty() &&
                             arguments[i + 1][0] != L'/' && arguments[i + 1][0] != L'-';
    if (fileFollows) {
      parsed.recordFile = arguments[++i];
    } else {
      parsed.recordWithoutFile = argument;
    }
  }
  // A file given after all wins over a bare option before or after it.
  if (parsed.recordFile) parsed.recordWithoutFile.clear();
  return parsed;
}

// The runtime has split the line already (shell32's splitter would load that
// library at every start).
std::vector<std::wstring> ProcessArguments() {
  std::vector<std::wstring> arguments;
  if (__wargv == nullptr) return arguments;
  for (int i = 1; i < __argc; ++i) arguments.emplace_back(__wargv[i]);
  return arguments;
}

}  // namespace tkr
