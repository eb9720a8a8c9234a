/*
 * Folds locations into comparison keys and derives file names from them, one code point at a time.
 * LocationKey finds capitals in a table of ranges; the device check and the search for taken names
 * both compare such keys, so letter case counts the same in both. FileNamesOf takes the cleaned
 * name from FileNameOf and numbers it until its key is free.
 */
#include "provision/location_names.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <set>

#include "provision/spreadsheet_text.h"

namespace tkr::provision {
namespace {

// A run of small letters and the capital of its first; `step` 2 where
// capital and small letters alternate, the capital first.
struct CaseRange {
  char32_t first;
  char32_t last;
  char32_t firstCapital;
  char32_t step;
};

// With step 2 the offset must be even: U+0103 is 2 past U+0101 and becomes U+0102, while U+0102
// itself, at offset 1, stays. U+00F7, the division sign, lies between two ranges and is left
// alone. Both small sigmas, U+03C2 and U+03C3, become U+03A3 and so compare equal.
constexpr std::array<CaseRange, 20> kSmallLetters = {{
    {U'a', U'z', U'A', 1},
    {0x00E0, 0x00F6, 0x00C0, 1},
    {0x00F8, 0x00FE, 0x00D8, 1},
    {0x00FF, 0x00FF, 0x0178, 1},
    {0x0101, 0x012F, 0x0100, 2},
    {0x0133, 0x0137, 0x0132, 2},
    {0x013A, 0x0148, 0x0139, 2},
    {0x014B, 0x0177, 0x014A, 2},
    {0x017A, 0x017E, 0x0179, 2},
    {0x01CE, 0x01DC, 0x01CD, 2},
    {0x0219, 0x021B, 0x0218, 2},
    {0x03AC, 0x03AC, 0x0386, 1},
    {0x03AD, 0x03AF, 0x0388, 1},
    {0x03B1, 0x03C1, 0x0391, 1},
    {0x03C2, 0x03C2, 0x03A3, 1},
    {0x03C3, 0x03CB, 0x03A3, 1},
    {0x03CC, 0x03CC, 0x038C, 1},
    {0x03CD, 0x03CE, 0x038E, 1},
    {0x0430, 0x044F, 0x0410, 1},
    {0x0450, 0x045F, 0x0400, 1},
}};

char32_t CapitalOf(char32_t point) {
  for (const CaseRange& range : kSmallLetters) {
    if (point >= range.first && point <= range.last && (point - range.first) % range.step == 0) {
      return range.firstCapital + (point - range.first);
    }
  }
  return point;
}

// Names Windows keeps for devices, whatever follows them after a dot; COM
// and LPT with a superscript digit too.
constexpr std::array<std::string_view, 32> kDeviceNames = {
    "CON",  "PRN",  "AUX",  "NUL",  "CONIN$", "CONOUT$", "COM0", "COM1", "COM2", "COM3", "COM4",
    "COM5", "COM6", "COM7", "COM8", "COM9",   "LPT0",    "LPT1", "LPT2", "LPT3", "LPT4", "LPT5",
    "LPT6", "LPT7", "LPT8", "LPT9", "COM\xC2\xB9", "COM\xC2\xB2", "COM\xC2\xB3", "LPT\xC2\xB9", "LPT\xC2\xB2",
    "LPT\xC2\xB3"};

bool IsDeviceName(std::string_view stem) {
  const std::string key = LocationKey(stem);
  return std::find(kDeviceNames.begin(), kDeviceNames.end(), key) != kDeviceNames.end();
}

constexpr std::string_view kRefusedInNames = "<>:\"/\\|?*";  // besides control characters
constexpr std::size_t kMaxFileName = 200;  // bytes; room for "-2.svg" within every file system's 255

}  // namespace

std::optional<char32_t> ControlCharacterIn(std::string_view utf8) {
  for (std::size_t at = 0; at < utf8.size();) {
    const CodePoint point = CodePointAt(utf8, at);
    if (point.point < 0x20 || (point.point >= 0x7F && point.point <= 0x9F) || point.point == 0x2028 ||
        point.point == 0x2029) {
      return point.point;
    }
    at += point.length;
  }
  return std::nullopt;
}

std::string CodePointName(char32_t point) {
  // Four digits at least and more where needed, as in U+1F600; even eight digits fit with the
  // ending null.
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(point));
  return name;
}

std::string LocationKey(std::string_view utf8) {
  std::string key;
  key.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const CodePoint point = CodePointAt(utf8, at);
    // A decoded character of one byte is below 0x80, so this pair marks a byte that did not
    // decode. Copied as it is, it keeps two different broken texts from sharing a key.
    if (point.length == 1 && point.point >= 0x80) {
      key += utf8[at];  // not UTF-8: the byte as it is
    } else {
      AppendUtf8(key, CapitalOf(point.point));
    }
    at += point.length;
  }
  return key;
}

std::string FileNameOf(std::string_view location) {
  std::string name;
  for (std::size_t at = 0; at < location.size();) {
    const CodePoint point = CodePointAt(location, at);
    // Tested before a whole code point is added: with 199 bytes taken, a two-byte letter ends the
    // name at 199 instead of being split.
    if (name.size() + point.length > kMaxFileName) break;
    const bool refused = point.point < 0x20 || point.point == 0x7F ||
                         (point.length == 1 && kRefusedInNames.find(location[at]) != std::string_view::npos);
    name += refused ? std::string("_") : std::string(location.substr(at, point.length));
    at += point.length;
  }
  while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.pop_back();
  // Nothing is left of an empty location or of one made of dots and blanks, such as "...".
  if (name.empty()) return "_";
  // Windows reads "NUL.svg" and "nul .1.svg" as the device too.
  std::size_t stemEnd = name.find('.');
  if (stemEnd == std::string::npos) stemEnd = name.size();
  std::size_t blanks = stemEnd;
  while (blanks > 0 && name[blanks - 1] == ' ') --blanks;
  if (!IsDeviceName(std::string_view(name).substr(0, blanks))) return name;
  // For "nul .1" the first dot is at 4 and the stem without its blank ends at 3, which gives "nul_
  // .1". An underscore at the very end would leave the stem a device name.
  std::string kept = name.substr(0, blanks);
  kept += '_';
  kept.append(name, blanks);
  return kept;
}

std::vector<std::string> FileNamesOf(const std::vector<std::string>& locations) {
  std::vector<std::string> names;
  std::set<std::string> taken;  // by LocationKey: Windows sees "a_b" and "A_B" as one file
  for (const std::string& location : locations) {
    const std::string stem = FileNameOf(location);
    std::string name = stem;
    // The number is added to the stem, not to the last try, and each try that fails is a name
    // already taken. "a:b", "a?b" and "a_b-2" give "a_b", "a_b-2" and "a_b-2-2".
    for (int n = 2; !taken.insert(LocationKey(name)).second; ++n) name = stem + "-" + std::to_string(n);
    names.push_back(std::move(name));
  }
  return names;
}

}  // namespace tkr::provision
