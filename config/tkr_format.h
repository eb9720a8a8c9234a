// The .tkr configuration file: the ConfigBlock as seventeen lines of
// upper-case hex in UTF-16LE without byte-order mark, "\n" line ends. Read
// also from UTF-8, as editors save it.
//   line 1:      rocker byte                       "%02X\n"
//   line 2 + j:  address byte ; function byte of slot j   "%02X;%02X\n"
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "block/config_block.h"
#include "config/tkr_text_decoder.h"

namespace tkr {

inline constexpr std::size_t kTkrFileSize = 198;

std::vector<std::uint8_t> FormatTkrFile(const ConfigBlock& block);

// Value of the first two characters read as hex digits, case-insensitive;
// a missing second character and every non-digit count as 0 ("1" -> 0x10,
// "g5" -> 0x05, "ff" -> 0xFF).
std::uint8_t ParseHexByte(std::u16string_view text);

enum class TkrRefusal {
  kNone,
  kNotText,        // a counting line holds a character outside printable ASCII
  kNoSecondValue,  // a counting line after the first has two or three characters
};

// Where an accepted file departs from what the programs write, so that a
// value had to be assumed or text was passed over. A file the window or the
// console tool saved has none of these; a script may refuse a file that has.
enum class TkrLeniency {
  kNotHex,        // a value is not two hex digits; it was read as readAs
  kStrayText,     // text beside the values (another separator, more characters) was passed over
  kShortLine,     // a line of one character was passed over
  kMissingLines,  // the file ends after `counted` of the seventeen lines; the rest keep their values
  kExtraLines,    // text from this line on, after the seventeenth, was passed over
};

struct TkrLenientLine {
  std::size_t line = 0;     // 1-based
  TkrLeniency kind = TkrLeniency::kNotHex;
  std::string readAs;       // kNotHex: the line as it was read, "05" or "05;00"
  std::size_t counted = 0;  // kMissingLines: the lines the file has
};

struct TkrParseResult {
  bool accepted = false;
  ConfigBlock block{};        // accepted: the file's values over the current block; else the current block
  TkrRefusal refusal = TkrRefusal::kNone;
  std::size_t badLine = 0;    // refused: 1-based number of the line that refused the file
  std::vector<TkrLenientLine> lenient;  // accepted: one entry per line read leniently, in order
};

// Reads a file's bytes in pieces of any size, as UTF-16LE or UTF-8
// (TkrTextDecoder decides). Lines end at LF or at the end; each is trimmed of
// white space; lines shorter than two characters don't count. The first
// counting line gives the rocker byte, the next sixteen the address and
// function bytes of slots 0..15; later lines give nothing. Bytes the file does
// not reach keep their current values. A leading byte-order mark is skipped.
// The file is refused whole when any counting line, trimmed, holds a character
// outside U+0020..U+007E (it is not text: the reading rules would turn it into
// arbitrary values), or when one of the sixteen after the first has only two
// or three characters (it has no function byte).
class TkrReader {
 public:
  explicit TkrReader(const ConfigBlock& current);

  void Feed(std::span<const std::uint8_t> bytes);
  // True once further bytes can no longer change the result.
  bool Done() const { return refusal_ != TkrRefusal::kNone; }
  // Call at the end of the file.
  TkrParseResult Finish();

 private:
  static constexpr std::size_t kCountedLines = 17;
  static constexpr std::size_t kHeadLength = 5;  // two digits, separator, two digits
  static constexpr std::size_t kNoColumn = static_cast<std::size_t>(-1);

  void TakeCodeUnit(char16_t unit);
  void EndLine();
  void NoteLeniency(std::size_t valueLength);
  void Refuse(TkrRefusal refusal);

  TkrTextDecoder decoder_;
  ConfigBlock current_;
  ConfigBlock block_;
  std::size_t countedLines_ = 0;
  std::size_t lineNumber_ = 1;
  TkrRefusal refusal_ = TkrRefusal::kNone;
  std::size_t badLine_ = 0;
  std::vector<TkrLenientLine> lenient_;
  bool atFileStart_ = true;
  // The current line after its leading white space.
  bool lineStarted_ = false;
  std::size_t lineColumn_ = 0;
  std::size_t trimmedLength_ = 0;
  std::size_t firstNonTextColumn_ = kNoColumn;
  char16_t head_[kHeadLength] = {};
};

// The whole file at once.
TkrParseResult ParseTkrFile(std::span<const std::uint8_t> bytes, const ConfigBlock& current);

// White space as trimmed from a line: Unicode white space, CR and tab among it.
bool IsTkrWhiteSpace(char16_t unit);

// What a counting line may hold once trimmed: printable ASCII, U+0020..U+007E.
bool IsTkrText(char16_t unit);

}  // namespace tkr
