#include "config/device_name.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace tkr {

namespace {

constexpr std::array<std::string_view, 6> kPlainNames = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
constexpr std::array<std::string_view, 2> kNumberedNames = {"COM", "LPT"};

constexpr bool IsSeparator(std::uint32_t unit) { return unit == '\\' || unit == '/' || unit == ':'; }

constexpr std::uint32_t Upper(std::uint32_t unit) { return unit >= 'a' && unit <= 'z' ? unit - 'a' + 'A' : unit; }

// `name` (without extension) equals `word`, ignoring case.
bool Matches(const FilePath& path, std::size_t start, std::size_t end, std::string_view word) {
  if (end - start != word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (Upper(static_cast<std::uint32_t>(path[start + i])) != static_cast<unsigned char>(word[i])) return false;
  }
  return true;
}

// A digit, or the superscript one, two or three that Windows also accepts.
bool IsPortNumber(std::uint32_t unit) {
  return (unit >= '0' && unit <= '9') || unit == 0xB9 || unit == 0xB2 || unit == 0xB3;
}

}  // namespace

bool NamesWindowsDevice(const FilePath& path) {
  constexpr FilePath::value_type kDevicePrefix[] = {'\\', '\\', '.', '\\', 0};
  if (path.rfind(kDevicePrefix, 0) == 0) return true;
  std::size_t start = path.size();
  while (start > 0 && !IsSeparator(static_cast<std::uint32_t>(path[start - 1]))) --start;
  // The name up to its first dot, without the spaces Windows drops there.
  std::size_t end = start;
  while (end < path.size() && path[end] != '.') ++end;
  while (end > start && path[end - 1] == ' ') --end;
  for (const std::string_view word : kPlainNames) {
    if (Matches(path, start, end, word)) return true;
  }
  if (end - start != 4 || !IsPortNumber(static_cast<std::uint32_t>(path[end - 1]))) return false;
  for (const std::string_view word : kNumberedNames) {
    if (Matches(path, start, end - 1, word)) return true;
  }
  return false;
}

}  // namespace tkr
