// What a location of a plan may hold, when two locations are one, and the
// file it gets. A location keys a line of the journal and names a file of
// the building report, so it is one line of text, and two that differ only
// in letter case are one: Windows would give both the same file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tkr::provision {

// The first control character of UTF-8 text (U+0000..U+001F, U+007F..U+009F,
// the line and paragraph separators U+2028 and U+2029), or nullopt.
std::optional<char32_t> ControlCharacterIn(std::string_view utf8);

// "U+000A": a character for a message, where it shows nothing itself.
std::string CodePointName(char32_t point);

// The text with each letter in its capital form, as Windows compares file
// names (one letter for one, so "ß" stays): equal for "Büro" and "BÜRO".
// Covers the Latin, Greek and Cyrillic letters.
std::string LocationKey(std::string_view utf8);

// A file name (without extension) for a location that Windows and Linux
// both take: the characters Windows refuses become '_', no dot or blank at
// the end, a name Windows keeps for a device (CON, NUL, COM1, ...) gets '_'
// after it, at most 200 bytes.
std::string FileNameOf(std::string_view location);

// One file name each (FileNameOf), in order; where two would be one file
// ("a_b" and "A_B", or "a:b" and "a?b"), a later one gets "-2", "-3", ...
std::vector<std::string> FileNamesOf(const std::vector<std::string>& locations);

}  // namespace tkr::provision
