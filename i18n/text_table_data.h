// The generated text tables (i18n/make_texts.py): the rows of every text the
// compiler reads, and the table each program links of the texts it says,
// which TextOf answers from.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tkr {

struct TextRow {
  unsigned id;
  std::string_view text;  // UTF-8
};

// A program's table as it is linked: its texts one after another, each ended
// by a NUL, and for each number where its text starts, in a third of the room
// a row of a view would take.
struct TextPlace {
  std::uint16_t id;
  std::uint16_t length;
  std::uint32_t offset;
};

struct ProgramTexts {
  const char* texts;
  std::span<const TextPlace> places;
};

extern const ProgramTexts kGermanProgramTexts;
extern const ProgramTexts kEnglishProgramTexts;

}  // namespace tkr
