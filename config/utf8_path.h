// A path from UTF-8 text, as plans, command lines and journals name files
// (on Windows the argument list is UTF-8 too).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tkr {

inline std::filesystem::path PathFromUtf8(std::string_view name) {
  return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

inline std::string Utf8Of(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace tkr
