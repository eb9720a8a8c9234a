// Text as a spreadsheet saves it: UTF-8 with or without a byte-order mark,
// or, when the bytes are not valid UTF-8, Windows-1252 (what "CSV" saves on
// a German Windows).
#pragma once

#include <string>
#include <string_view>

namespace tkr::provision {

enum class TextEncoding { kUtf8, kUtf8WithBom, kWindows1252 };

struct DecodedText {
  std::string utf8;
  TextEncoding encoding = TextEncoding::kUtf8;
};

bool IsValidUtf8(std::string_view bytes);
std::string Windows1252ToUtf8(std::string_view bytes);
DecodedText DecodeSpreadsheetText(std::string_view bytes);

}  // namespace tkr::provision
