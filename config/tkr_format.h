// The .tkr configuration file: the ConfigBlock as seventeen lines of
// upper-case hex in UTF-16LE without byte-order mark, "\n" line ends.
//   line 1:      rocker byte                       "%02X\n"
//   line 2 + j:  address byte ; function byte of slot j   "%02X;%02X\n"
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "device/block_order.h"

namespace tkr {

inline constexpr std::size_t kTkrFileSize = 198;

std::vector<std::uint8_t> FormatTkrFile(const ConfigBlock& block);

// Value of the first two characters read as hex digits, case-insensitive;
// a missing second character and every non-digit count as 0 ("1" -> 0x10,
// "g5" -> 0x05, "ff" -> 0xFF).
std::uint8_t ParseHexByte(std::u16string_view text);

struct TkrParseResult {
  bool accepted = false;
  ConfigBlock block{};        // accepted: the file's values over the current block; else the current block
  std::size_t badLine = 0;    // refused: 1-based line number of the line without a second value
};

// Reads a file's bytes in pieces of any size. Lines end at LF or at the end;
// each is trimmed of white space; lines shorter than two characters don't
// count. The first counting line gives the rocker byte, the next sixteen the
// address and function bytes of slots 0..15, later lines are ignored. Bytes
// the file does not reach keep their current values. A later counting line
// of two or three characters has no function byte and refuses the file.
// A leading byte-order mark is skipped; an odd last byte is no character.
class TkrReader {
 public:
  explicit TkrReader(const ConfigBlock& current);

  void Feed(std::span<const std::uint8_t> bytes);
  // True once further bytes can no longer change the result.
  bool Done() const { return refused_ || countedLines_ == kCountedLines; }
  // Call at the end of the file.
  TkrParseResult Finish();

 private:
  static constexpr std::size_t kCountedLines = 17;
  static constexpr std::size_t kHeadLength = 5;  // two digits, separator, two digits

  void TakeCodeUnit(char16_t unit);
  void EndLine();

  ConfigBlock current_;
  ConfigBlock block_;
  std::size_t countedLines_ = 0;
  std::size_t lineNumber_ = 1;
  bool refused_ = false;
  std::size_t badLine_ = 0;
  bool atFileStart_ = true;
  bool hasPendingByte_ = false;
  std::uint8_t pendingByte_ = 0;
  // The current line after its leading white space.
  bool lineStarted_ = false;
  std::size_t lineColumn_ = 0;
  std::size_t trimmedLength_ = 0;
  char16_t head_[kHeadLength] = {};
};

// The whole file at once.
TkrParseResult ParseTkrFile(std::span<const std::uint8_t> bytes, const ConfigBlock& current);

// White space as trimmed from a line: Unicode white space, CR and tab among it.
bool IsTkrWhiteSpace(char16_t unit);

}  // namespace tkr
