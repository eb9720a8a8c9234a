// Text as a spreadsheet saves it: UTF-8 with or without a byte-order mark;
// UTF-16 with its byte-order mark (Excel's "Unicode text", little-endian, and
// the big-endian form other programs write); or, when the bytes are not valid
// UTF-8, Windows-1252 (what "CSV" saves on a German Windows).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tkr::provision {

enum class TextEncoding { kUtf8, kUtf8WithBom, kWindows1252, kUtf16Le, kUtf16Be };

struct DecodedText {
  std::string utf8;
  TextEncoding encoding = TextEncoding::kUtf8;
  // UTF-16 only: the byte at which the text stops being UTF-16 (an odd last
  // byte, a lone surrogate); `utf8` then holds nothing.
  std::optional<std::size_t> brokenAt;
};

bool IsValidUtf8(std::string_view bytes);
std::string Windows1252ToUtf8(std::string_view bytes);
DecodedText DecodeSpreadsheetText(std::string_view bytes);

void AppendUtf8(std::string& out, char32_t point);

// The code point that starts at `at` of valid UTF-8 and its length in bytes;
// a byte that starts no sequence stands for itself.
struct CodePoint {
  char32_t point = 0;
  std::size_t length = 1;
};
CodePoint CodePointAt(std::string_view utf8, std::size_t at);

}  // namespace tkr::provision
