#include "config/native_path.h"

namespace tkr {

namespace {

#ifdef _WIN32
constexpr char32_t kReplacement = 0xFFFD;

// The code point starting at `at`, which moves past it; a broken or
// overlong sequence gives kReplacement for its first byte.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  const int extra = lead < 0xC2 ? -1 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : lead < 0xF5 ? 3 : -1;
  if (extra < 0 || at + static_cast<std::size_t>(extra) > text.size()) return kReplacement;
  char32_t point = lead & (0x3F >> extra);
  for (int i = 0; i < extra; ++i) {
    const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
    if ((next & 0xC0) != 0x80) return kReplacement;
    point = (point << 6) | (next & 0x3F);
  }
  constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
  if (point < kLeast[extra] || point > 0x10FFFF || (point >= 0xD800 && point < 0xE000)) return kReplacement;
  at += static_cast<std::size_t>(extra);
  return point;
}

constexpr bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

// "C:\..." or "\\server\...": complete on their own.
bool IsAbsolute(const FilePath& path) {
  if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) return true;
  return path.size() >= 3 && path[1] == L':' && IsSeparator(path[2]);
}

// "C:" of "C:\plans\a.csv"; empty without a drive.
FilePath DriveOf(const FilePath& path) { return path.size() >= 2 && path[1] == L':' ? path.substr(0, 2) : FilePath(); }
#else
bool IsAbsolute(const FilePath& path) { return !path.empty() && path[0] == '/'; }
#endif

}  // namespace

FilePath NativePathOf(std::string_view utf8) {
#ifdef _WIN32
  FilePath path;
  path.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const char32_t point = NextCodePoint(utf8, at);
    if (point < 0x10000) {
      path += static_cast<wchar_t>(point);
    } else {
      path += static_cast<wchar_t>(0xD800 + ((point - 0x10000) >> 10));
      path += static_cast<wchar_t>(0xDC00 + ((point - 0x10000) & 0x3FF));
    }
  }
  return path;
#else
  return FilePath(utf8);
#endif
}

FilePath PathBeside(const FilePath& beside, const FilePath& file) {
  if (IsAbsolute(file)) return file;
#ifdef _WIN32
  if (!file.empty() && IsSeparator(file[0])) return DriveOf(beside) + file;
#endif
  const std::size_t slash = beside.find_last_of(
#ifdef _WIN32
      L"\\/"
#else
      "/"
#endif
  );
  return slash == FilePath::npos ? file : beside.substr(0, slash + 1) + file;
}

}  // namespace tkr
