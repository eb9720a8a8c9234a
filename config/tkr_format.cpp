/*
 * Writes a block as lines of hexadecimal text in UTF-16 and reads such text back leniently.
 * TkrReader takes bytes in pieces of any size; its decoder turns them into code units,
 * TakeCodeUnit gathers the start of each line, and EndLine stores the line's values in a working
 * block. A refusal stops all further reading. Finish must come last, since it handles an unended
 * last line and chooses which block to return.
 */
#include "config/tkr_format.h"

#include <algorithm>

namespace tkr {

namespace {

constexpr char16_t kLineFeed = u'\n';
constexpr char16_t kByteOrderMark = 0xFEFF;
constexpr char16_t kHexDigits[] = u"0123456789ABCDEF";

// Low byte first, so the letter A becomes the bytes 41 00 (UTF-16 little-endian).
void AppendUnit(std::vector<std::uint8_t>& out, char16_t unit) {
  out.push_back(static_cast<std::uint8_t>(unit & 0xFF));
  out.push_back(static_cast<std::uint8_t>(unit >> 8));
}

void AppendHex(std::vector<std::uint8_t>& out, std::uint8_t value) {
  AppendUnit(out, kHexDigits[value >> 4]);
  AppendUnit(out, kHexDigits[value & 0x0F]);
}

bool IsHexDigit(char16_t unit) {
  return (unit >= u'0' && unit <= u'9') || (unit >= u'A' && unit <= u'F') || (unit >= u'a' && unit <= u'f');
}

std::string HexText(std::uint8_t value) {
  return {static_cast<char>(kHexDigits[value >> 4]), static_cast<char>(kHexDigits[value & 0x0F])};
}

int HexDigitValue(char16_t unit) {
  if (unit >= u'0' && unit <= u'9') return unit - u'0';
  if (unit >= u'A' && unit <= u'F') return unit - u'A' + 10;
  if (unit >= u'a' && unit <= u'f') return unit - u'a' + 10;
  return 0;
}

}  // namespace

std::vector<std::uint8_t> FormatTkrFile(const ConfigBlock& block) {
  std::vector<std::uint8_t> out;
  out.reserve(kTkrFileSize);
  AppendHex(out, block[kRockerByteIndex]);
  AppendUnit(out, kLineFeed);
  for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
    AppendHex(out, block[AddressByteIndex(slot)]);
    AppendUnit(out, u';');
    AppendHex(out, block[FunctionByteIndex(slot)]);
    AppendUnit(out, kLineFeed);
  }
  return out;
}

// A missing or non-hex digit counts as 0: "7" gives 0x70, "G5" gives 0x05 and empty text 0.
// NoteLeniency reports such readings.
std::uint8_t ParseHexByte(std::u16string_view text) {
  const int high = text.size() > 0 ? HexDigitValue(text[0]) : 0;
  const int low = text.size() > 1 ? HexDigitValue(text[1]) : 0;
  return static_cast<std::uint8_t>(high * 16 + low);
}

bool IsTkrText(char16_t unit) { return unit >= 0x20 && unit <= 0x7E; }

// Includes the carriage return, so lines ended by CR LF are trimmed like those ended by a line
// feed alone.
bool IsTkrWhiteSpace(char16_t unit) {
  return (unit >= 0x09 && unit <= 0x0D) || unit == 0x20 || unit == 0x85 || unit == 0xA0 || unit == 0x1680 ||
         (unit >= 0x2000 && unit <= 0x200A) || unit == 0x2028 || unit == 0x2029 || unit == 0x202F ||
         unit == 0x205F || unit == 0x3000;
}

// `block_` takes the values read, and `current_` is what Finish returns after a refusal.
TkrReader::TkrReader(const ConfigBlock& current) : current_(current), block_(current) {}

void TkrReader::Feed(std::span<const std::uint8_t> bytes) {
  for (std::uint8_t byte : bytes) {
    if (Done()) return;
    decoder_.Take(byte, [this](char16_t unit) { TakeCodeUnit(unit); });
  }
}

// Columns count from the first unit that is not white space, and `trimmedLength_` ends after the
// last such unit: "  01;02 " reaches column 6 with a trimmed length of 5.
void TkrReader::TakeCodeUnit(char16_t unit) {
  if (Done()) return;
  const bool skipMark = atFileStart_ && unit == kByteOrderMark;
  atFileStart_ = false;
  if (skipMark) return;
  if (unit == kLineFeed) {
    EndLine();
    return;
  }
  const bool white = IsTkrWhiteSpace(unit);
  if (!lineStarted_) {
    if (white) return;
    lineStarted_ = true;
  }
  if (lineColumn_ < kHeadLength) head_[lineColumn_] = unit;
  // Tabs and carriage returns count as non-text too, but matter only once more text follows: a
  // trailing one stays outside the trimmed length, while a tab in "01", tab, "x" gets the line
  // refused.
  if (!IsTkrText(unit) && firstNonTextColumn_ == kNoColumn) firstNonTextColumn_ = lineColumn_;
  ++lineColumn_;
  if (white) return;
  trimmedLength_ = lineColumn_;
  // Known now, not at the line's end: the rest of a huge file of another kind is never read.
  if (trimmedLength_ >= 2 && firstNonTextColumn_ < trimmedLength_) Refuse(TkrRefusal::kNotText);
}

// What the programs write: "XX" on the first line, "XX;XX" on the others.
void TkrReader::NoteLeniency(std::size_t valueLength) {
  // Called only for lines whose values were taken. Column 2 is the separator, so it is not tested
  // as a digit. "1G;05" is noted as read as "10;05", and "01;5" as "01;50"; "01-02" keeps both
  // values and counts as stray text.
  const std::u16string_view text(head_, std::min(trimmedLength_, kHeadLength));
  bool hex = trimmedLength_ >= valueLength;
  for (std::size_t i = 0; i < std::min(text.size(), valueLength); ++i) {
    if (i != 2 && !IsHexDigit(text[i])) hex = false;
  }
  if (!hex) {
    std::string readAs = HexText(ParseHexByte(text));
    if (valueLength > 2) readAs += ";" + HexText(ParseHexByte(text.substr(std::min<std::size_t>(3, text.size()))));
    lenient_.push_back({lineNumber_, TkrLeniency::kNotHex, readAs, 0});
  } else if (trimmedLength_ > valueLength || (valueLength > 2 && text[2] != u';')) {
    lenient_.push_back({lineNumber_, TkrLeniency::kStrayText, {}, 0});
  }
}

void TkrReader::EndLine() {
  const std::u16string_view text(head_, std::min(trimmedLength_, kHeadLength));
  if (trimmedLength_ == 1 && countedLines_ < kCountedLines) {
    lenient_.push_back({lineNumber_, TkrLeniency::kShortLine, {}, 0});
  }
  // Must stand before the block that stores values; after it, the last counted line would itself
  // be noted as extra. The increment takes the count past kCountedLines, so this note comes once
  // and no later line is stored.
  if (trimmedLength_ >= 1 && countedLines_ == kCountedLines) {
    // Once is enough: everything from here on is passed over.
    lenient_.push_back({lineNumber_, TkrLeniency::kExtraLines, {}, 0});
    ++countedLines_;
  }
  // Blank and one-character lines do not advance the count, so they shift no slot: the first
  // counted line is the rocker byte, the second is slot 0.
  if (trimmedLength_ >= 2 && countedLines_ < kCountedLines) {
    if (countedLines_ == 0) {
      block_[kRockerByteIndex] = ParseHexByte(text);
      NoteLeniency(2);
    } else if (trimmedLength_ < 4) {
      Refuse(TkrRefusal::kNoSecondValue);
    } else {
      const std::size_t slot = countedLines_ - 1;
      block_[AddressByteIndex(slot)] = ParseHexByte(text.substr(0, 2));
      block_[FunctionByteIndex(slot)] = ParseHexByte(text.substr(3));
      NoteLeniency(kHeadLength);
    }
    ++countedLines_;
  }
  // Counts blank and skipped lines too, so reported numbers match the lines of the file.
  ++lineNumber_;
  lineStarted_ = false;
  lineColumn_ = 0;
  trimmedLength_ = 0;
  firstNonTextColumn_ = kNoColumn;
}

void TkrReader::Refuse(TkrRefusal refusal) {
  refusal_ = refusal;
  badLine_ = lineNumber_;
}

TkrParseResult TkrReader::Finish() {
  decoder_.Finish([this](char16_t unit) { TakeCodeUnit(unit); });
  // The last line needs no line feed.
  if (lineStarted_ && !Done()) EndLine();
  if (countedLines_ < kCountedLines && !Done()) {
    lenient_.push_back({lineNumber_, TkrLeniency::kMissingLines, {}, countedLines_});
  }
  TkrParseResult result;
  result.accepted = !Done();
  if (result.accepted) result.lenient = lenient_;
  result.block = Done() ? current_ : block_;
  result.refusal = refusal_;
  result.badLine = badLine_;
  return result;
}

TkrParseResult ParseTkrFile(std::span<const std::uint8_t> bytes, const ConfigBlock& current) {
  TkrReader reader(current);
  reader.Feed(bytes);
  return reader.Finish();
}

}  // namespace tkr
