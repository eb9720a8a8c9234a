/*
 * Turns the raw bytes of a saved spreadsheet into UTF-8 and says which encoding they were in.
 * DecodeSpreadsheetText picks the branch: a UTF-16 mark sends the bytes through surrogate
 * decoding, valid UTF-8 is copied, and what remains is mapped byte by byte from Windows-1252. Both
 * conversions build their output through AppendUtf8, while CodePointAt reads single code points
 * back out of the result. Only the UTF-16 path can report a broken position.
 */
#include "provision/spreadsheet_text.h"

#include <array>
#include <cstdint>

namespace tkr::provision {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";

// Code points of 0x80..0x9F; 0 where Windows-1252 defines none (those become U+FFFD).
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Reads two bytes, so the caller must make sure that `at + 1` is still inside `bytes`. The bytes
// E4 00 give 0x00E4 in little-endian order and 0xE400 in big-endian order.
char16_t UnitAt(std::string_view bytes, std::size_t at, bool bigEndian) {
  const auto first = static_cast<std::uint8_t>(bytes[at]);
  const auto second = static_cast<std::uint8_t>(bytes[at + 1]);
  return static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first);
}

// The byte-order mark is left out, as a UTF-8 one is.
DecodedText Utf16ToUtf8(std::string_view bytes, TextEncoding encoding) {
  const bool bigEndian = encoding == TextEncoding::kUtf16Be;
  DecodedText text;
  text.encoding = encoding;
  text.utf8.reserve(bytes.size() / 2);
  for (std::size_t at = 2; at < bytes.size(); at += 2) {
    // An odd byte count leaves half a unit at the end; this test also keeps UnitAt from reading
    // past it.
    if (at + 1 == bytes.size()) return {{}, encoding, at};
    const char16_t unit = UnitAt(bytes, at, bigEndian);
    // A low surrogate is valid only directly after a high one, and those are consumed together
    // below, so one met here stands alone.
    if (unit >= 0xDC00 && unit <= 0xDFFF) return {{}, encoding, at};
    if (unit < 0xD800 || unit > 0xDBFF) {
      AppendUtf8(text.utf8, unit);
      continue;
    }
    // With no complete unit left, 0 stands in for the partner; it fails the range test below, so a
    // cut-off pair is reported at its high surrogate.
    const char16_t low = at + 3 < bytes.size() ? UnitAt(bytes, at + 2, bigEndian) : 0;
    if (low < 0xDC00 || low > 0xDFFF) return {{}, encoding, at};
    // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    AppendUtf8(text.utf8, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (low - 0xDC00));
    // Skips the low surrogate; the loop's own step skips the high one.
    at += 2;
  }
  return text;
}

}  // namespace

// Appends one to four bytes depending on the size of `point`, without checking it: surrogates and
// values past U+10FFFF have to be kept out by the caller. U+20AC takes the three-byte form and
// becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t point) {
  if (point < 0x80) {
    out += static_cast<char>(point);
  } else if (point < 0x800) {
    out += static_cast<char>(0xC0 | (point >> 6));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    out += static_cast<char>(0xE0 | (point >> 12));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (point >> 18));
    out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  }
}

// `at` must lie inside `utf8`. Continuation bytes are not checked, which is why the text has to be
// valid beforehand.
CodePoint CodePointAt(std::string_view utf8, std::size_t at) {
  const auto lead = static_cast<std::uint8_t>(utf8[at]);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  // A stray continuation byte or a sequence cut off by the end counts as one byte, so a caller
  // that advances by `length` always moves on and never leaves the text.
  if (length == 1 || at + length > utf8.size()) return {lead, 1};
  // Strips the length marker from the lead byte: the mask is 0x1F for two bytes, 0x0F for three
  // and 0x07 for four.
  char32_t point = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) point = point << 6 | (static_cast<std::uint8_t>(utf8[at + k]) & 0x3F);
  return {point, length};
}

bool IsValidUtf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<std::uint8_t>(bytes[i]);
    int more = 0;
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    if (lead < 0x80) {
      ++i;
      continue;
    }
    // C0 and C1 are absent because they could only start overlong forms; they end in the final
    // branch, as does a continuation byte in lead position.
    if (lead >= 0xC2 && lead <= 0xDF) {
      more = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      more = 2;
      if (lead == 0xE0) low = 0xA0;   // no overlong forms
      if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      more = 3;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
    } else {
      return false;
    }
    for (int k = 1; k <= more; ++k) {
      if (i + k >= bytes.size()) return false;
      const auto next = static_cast<std::uint8_t>(bytes[i + k]);
      // The narrowed range applies to the first continuation byte only: E0 9F 80 fails because 9F
      // is below A0, while E0 A0 80 passes.
      if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return false;
    }
    i += 1 + more;
  }
  return true;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (char c : bytes) {
    const auto byte = static_cast<std::uint8_t>(c);
    char32_t point = byte;
    // Outside 0x80..0x9F a Windows-1252 byte equals its code point. Inside, 0x80 becomes U+20AC,
    // and 0x81, which has no entry, becomes U+FFFD.
    if (byte >= 0x80 && byte <= 0x9F) point = kHighControls[byte - 0x80] != 0 ? kHighControls[byte - 0x80] : 0xFFFD;
    AppendUtf8(out, point);
  }
  return out;
}

// The order matters. FF and FE occur nowhere in valid UTF-8, so the UTF-16 marks can be tested
// first, and Windows-1252 must come last because it accepts every byte sequence.
DecodedText DecodeSpreadsheetText(std::string_view bytes) {
  if (bytes.substr(0, 2) == kUtf16LeBom) return Utf16ToUtf8(bytes, TextEncoding::kUtf16Le);
  if (bytes.substr(0, 2) == kUtf16BeBom) return Utf16ToUtf8(bytes, TextEncoding::kUtf16Be);
  if (bytes.substr(0, kBom.size()) == kBom && IsValidUtf8(bytes)) {
    return {std::string(bytes.substr(kBom.size())), TextEncoding::kUtf8WithBom, std::nullopt};
  }
  if (IsValidUtf8(bytes)) return {std::string(bytes), TextEncoding::kUtf8, std::nullopt};
  return {Windows1252ToUtf8(bytes), TextEncoding::kWindows1252, std::nullopt};
}

}  // namespace tkr::provision
