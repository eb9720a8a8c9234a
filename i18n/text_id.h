// A text number that carries how many arguments its "%s" places take. It is
// made while compiling and checked there against the pattern in both
// languages, so a call that would leave a place empty or drop an argument
// does not build.
#pragma once

#include <cstddef>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "i18n/format_text.h"
#include "i18n/text_rows.h"
#include "i18n/text_table.h"

namespace tkr {

// Text `id` of `rows`; empty when they have none.
constexpr std::string_view TextIn(std::span<const TextRow> rows, unsigned id) {
  for (const TextRow& row : rows) {
    if (row.id == id) return row.text;
  }
  return {};
}

// Not a pattern FormatText can fill as meant.
inline constexpr int kNotAPattern = -1;

// The number of "%s" places FormatText fills; kNotAPattern where a '%' is
// neither "%s" nor "%%" (FormatText would print "%d" as it is).
constexpr int PlacesOf(std::string_view pattern) {
  int places = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%') continue;
    if (i + 1 == pattern.size() || (pattern[i + 1] != 's' && pattern[i + 1] != '%')) return kNotAPattern;
    if (pattern[++i] == 's') ++places;
  }
  return places;
}

// The places of text `id` when both languages have it with the same places
// and nothing else; kNotAPattern otherwise.
constexpr int AgreedPlacesOf(unsigned id) {
  const std::string_view german = TextIn(kGermanTextRows, id);
  const std::string_view english = TextIn(kEnglishTextRows, id);
  if (german.empty() || english.empty()) return kNotAPattern;
  const int places = PlacesOf(german);
  return places == PlacesOf(english) ? places : kNotAPattern;
}

// Declared only: a TextId made with the wrong count calls it, so the
// compiler's error names the fault.
void TextTakesAnotherNumberOfArguments();

template <std::size_t N>
struct TextId {
  consteval TextId(unsigned number) : id(number) {
    if (AgreedPlacesOf(number) != static_cast<int>(N)) TextTakesAnotherNumberOfArguments();
  }
  unsigned id;
};

// Text `id` in `language` with its places filled, in order.
template <std::size_t N>
std::string TextWith(UiLanguage language, std::type_identity_t<TextId<N>> id, const std::string_view (&args)[N]) {
  return FilledText(TextOf(language, id.id), args);
}
inline std::string TextWith(UiLanguage language, TextId<0> id) { return std::string(TextOf(language, id.id)); }

// A text and its arguments as data: what the core says went wrong, for each
// front end to say in its user's language. Made by MessageOf, so its
// arguments fill the text's places.
struct TextMessage {
  unsigned text = 0;
  std::vector<std::string> args;
};

template <std::size_t N>
TextMessage MessageOf(std::type_identity_t<TextId<N>> id, const std::string_view (&args)[N]) {
  return TextMessage{id.id, std::vector<std::string>(std::begin(args), std::end(args))};
}
inline TextMessage MessageOf(TextId<0> id) { return TextMessage{id.id, {}}; }

inline std::string TextWith(UiLanguage language, const TextMessage& message) {
  return FormatText(TextOf(language, message.text), message.args);
}

}  // namespace tkr
