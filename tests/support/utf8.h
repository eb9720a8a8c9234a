// Wide Windows text as UTF-8, for test output and the console tools' lines.
#pragma once

#include <windows.h>

#include <string>

namespace tkr::test {

inline std::string Utf8(const std::wstring& text) {
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string result(static_cast<size_t>(size > 0 ? size : 1), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, result.data(), size, nullptr, nullptr);
  result.pop_back();
  return result;
}

}  // namespace tkr::test
