// Text made safe for XML and HTML content and attribute values.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tkr {

// Escapes & < > " ' and replaces what XML 1.0 cannot carry (control
// characters other than tab, line feed and carriage return, and bytes that
// are not UTF-8) by U+FFFD, so any file name makes a well-formed document.
std::string XmlEscape(std::string_view utf8);

// The last `maxCharacters` characters of a UTF-8 text, with a leading "…"
// when something was cut; invalid bytes count as one character each.
std::string KeepTail(std::string_view utf8, std::size_t maxCharacters);

}  // namespace tkr
