#include "i18n/text_table.h"

#include "i18n/text_table_data.h"

namespace tkr {

namespace {

// Expects a code point up to 0x10FFFF that is no surrogate; ToUtf8 sees to that. U+20AC takes the
// three-byte branch and becomes E2 82 AC.
void AppendCodePoint(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

constexpr bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

std::string_view TextOf(UiLanguage language, unsigned id) {
  const ProgramTexts& table = language == UiLanguage::German ? kGermanProgramTexts : kEnglishProgramTexts;
  for (const TextPlace& place : table.places) {
    if (place.id == id) return {table.texts + place.offset, place.length};
  }
  return {};
}

std::string ModeNameOf(UiLanguage language, int mode) {
  if (mode < 0 || mode >= static_cast<int>(kModeNameCount)) return {};
  return ToUtf8(ModeNames(LanguageIdOf(language))[static_cast<std::size_t>(mode)]);
}

std::string ScenePrefixOf(UiLanguage language, int mode) {
  // Cast to size_t, a negative mode would turn into a huge one.
  if (mode < 0) return {};
  return ToUtf8(ScenePrefix(LanguageIdOf(language), static_cast<std::size_t>(mode)));
}

std::string ToUtf8(std::wstring_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto c = static_cast<char32_t>(text[i]);
    if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(static_cast<char32_t>(text[i + 1]))) {
      // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The ++i consumes the
      // low half, so the loop does not meet it again as a lone surrogate.
      c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char32_t>(text[++i]) - 0xDC00);
    } else if (IsHighSurrogate(c) || IsLowSurrogate(c) || c > 0x10FFFF) {
      c = kReplacement;
    }
    AppendCodePoint(out, c);
  }
  return out;
}

}  // namespace tkr
