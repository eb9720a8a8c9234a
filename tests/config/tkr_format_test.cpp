/*
 * Checks the .tkr text format in memory, from the writer through hex parsing and text decoding to
 * the line reader. Bytes are decoded to UTF-16 units and split into lines, which are trimmed;
 * lines of fewer than two characters are skipped. The first line that counts sets byte 0 and the
 * next sixteen each set an address and a function byte. Bytes the text does not reach keep their
 * value from the block passed in, and a refused file gives that block back whole. TkrReader takes
 * the input in pieces through Feed, and Finish then gives the result.
 */
#include "config/tkr_format.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>

#include "tests/config/tkr_text.h"

namespace tkr::test {
namespace {

// A block with a distinct value in every byte.
ConfigBlock SampleBlock() {
  ConfigBlock block{};
  // Index 18, the second address, gives 18 * 7 + 0x3A = 0xB8, and index 2, the second function,
  // gives 0x48; together they are the line B8;48 below. From index 29 on the sum passes 255 and
  // the cast drops the carry: 32 gives 0x11A, stored as 0x1A.
  for (std::size_t i = 0; i < kBlockSize; ++i) block[i] = static_cast<std::uint8_t>(i * 7 + 0x3A);
  block[kRockerByteIndex] = 0x00;
  block[AddressByteIndex(0)] = 0xFE;
  block[FunctionByteIndex(0)] = 0x14;
  return block;
}

// The same block as text, written out by hand.
constexpr char16_t kSampleText[] =
    u"00\n"
    u"FE;14\n" u"B8;48\n" u"BF;4F\n" u"C6;56\n" u"CD;5D\n" u"D4;64\n" u"DB;6B\n" u"E2;72\n"
    u"E9;79\n" u"F0;80\n" u"F7;87\n" u"FE;8E\n" u"05;95\n" u"0C;9C\n" u"13;A3\n" u"1A;AA\n";

// Expects text with bare line feeds; a carriage return already there would be doubled.
std::u16string WithCrLf(std::u16string_view text) {
  std::u16string out;
  for (char16_t unit : text) {
    if (unit == u'\n') out += u'\r';
    out += unit;
  }
  return out;
}

TEST(FormatTkrFile, WritesTheGoldenBytes) {
  const std::vector<std::uint8_t> bytes = FormatTkrFile(SampleBlock());
  // One line of 3 units and sixteen of 6 make 99 units, or 198 bytes.
  EXPECT_EQ(kTkrFileSize, bytes.size());
  EXPECT_EQ(Utf16Le(kSampleText), bytes);
}

TEST(FormatTkrFile, RoundTripsThroughTheReader) {
  ConfigBlock ones;
  ones.fill(0xFF);
  const ConfigBlock blocks[] = {ConfigBlock{}, ones, SampleBlock()};
  for (const ConfigBlock& block : blocks) {
    ConfigBlock other;
    // 0x5A occurs in none of the three blocks, so a byte the reader failed to set would show up as
    // a difference.
    other.fill(0x5A);
    const TkrParseResult result = ParseTkrFile(FormatTkrFile(block), other);
    EXPECT_TRUE(result.accepted);
    EXPECT_EQ(block, result.block);
  }
}

TEST(ParseHexByte, Table) {
  // The first character is the high digit even when it stands alone, so "1" gives 0x10. A
  // character that is no hex digit counts as zero in its own place: "g5" gives 0x05 and "5g" gives
  // 0x50. Anything after the second character is ignored, and full-width letters are not digits.
  const std::pair<std::u16string_view, int> cases[] = {
      {u"00", 0x00}, {u"FF", 0xFF}, {u"ff", 0xFF}, {u"7e", 0x7E}, {u"1", 0x10},  {u"A", 0xA0},
      {u"g5", 0x05}, {u"5g", 0x50}, {u"zz", 0x00}, {u"12345", 0x12}, {u"", 0x00}, {u"\uFF41\uFF41", 0x00},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(expected, ParseHexByte(text)) << "text \"" << std::string(text.begin(), text.end()) << "\"";
  }
}

class TkrReadingTest : public testing::Test {
 protected:
  TkrReadingTest() {
    for (std::size_t i = 0; i < kBlockSize; ++i) current_[i] = static_cast<std::uint8_t>(0x40 + i);
  }
  // Builds the expected result of a partial file: the listed bytes changed, the others still as in
  // current_.
  ConfigBlock With(std::initializer_list<std::pair<std::size_t, std::uint8_t>> changes) const {
    ConfigBlock block = current_;
    for (const auto& [index, value] : changes) block[index] = value;
    return block;
  }
  ConfigBlock current_{};
};

TEST_F(TkrReadingTest, AcceptedFiles) {
  struct Case { const char* name; std::u16string text; ConfigBlock expected; };
  const std::size_t a0 = AddressByteIndex(0), f0 = FunctionByteIndex(0), a1 = AddressByteIndex(1),
                    f1 = FunctionByteIndex(1);
  std::u16string eighteenLines = kSampleText;
  // CC has no second value, which would refuse the file on a line that counts. After the
  // seventeenth such line it is ignored.
  eighteenLines += u"AA;BB\nCC\n";
  // In "short lines skipped", the empty lines, "x", the blank line and "1" do not count. So 01
  // sets byte 0, FE;14 becomes the first pair and 7c;48 the second.
  const Case cases[] = {
      {"LF", kSampleText, SampleBlock()},
      {"CR LF", WithCrLf(kSampleText), SampleBlock()},
      {"more than seventeen counting lines", eighteenLines, SampleBlock()},
      {"first line alone, no line feed", u"01", With({{0, 0x01}})},
      {"short lines skipped", u"\n01\n\nx\n \t\n  FE;14 \t\r\n1\n7c;48", With({{0, 1}, {a0, 0xFE}, {f0, 0x14}, {a1, 0x7C}, {f1, 0x48}})},
      {"lower case", u"0a\nfe;1b\n", With({{0, 0x0A}, {a0, 0xFE}, {f0, 0x1B}})},
      {"first line uses two characters", u"01;55\n", With({{0, 0x01}})},
      {"one-character second value", u"00\nFE;1\n", With({{0, 0}, {a0, 0xFE}, {f0, 0x10}})},
      {"separator not looked at", u"00\nFEx14\n", With({{0, 0}, {a0, 0xFE}, {f0, 0x14}})},
      {"non-digits count as zero", u"zz\nzz;g5\n", With({{0, 0}, {a0, 0}, {f0, 0x05}})},
      {"unicode white space trimmed", u"\u3000\u00A001\u2003\n", With({{0, 0x01}})},
      {"byte-order mark skipped", u"\uFEFF01\n", With({{0, 0x01}})},
      {"empty file", u"", current_},
  };
  for (const Case& c : cases) {
    const TkrParseResult result = ParseTkrFile(Utf16Le(c.text), current_);
    EXPECT_TRUE(result.accepted) << c.name;
    EXPECT_EQ(c.expected, result.block) << c.name;
  }
}

// Every departure from what the programs write is noted, one entry per line;
// what they write, in either encoding and with CR LF, is read strictly.
TEST_F(TkrReadingTest, LinesReadLenientlyAreNoted) {
  using L = TkrLeniency;
  // The line number starts at 1. For kNotHex, readAs is the line as the reader understood it, with
  // zeros for bad digits.
  struct Note { std::size_t line; L kind; const char* readAs; std::size_t counted; };
  struct Case { const char* name; std::u16string text; std::vector<Note> notes; };
  std::u16string eighteenLines = kSampleText;
  eighteenLines += u"AA;BB\n\nCC\n";
  std::u16string sixteenLines = kSampleText;
  // Erases from the last pair to the end of the text, which leaves sixteen lines.
  sixteenLines.erase(sixteenLines.rfind(u"1A;AA\n"));
  std::u16string oneCharacterAfter = kSampleText;
  oneCharacterAfter += u"x\n";
  std::u16string badSlot = kSampleText;
  badSlot.replace(badSlot.find(u"BF;4F"), 5, u"BF;4G");
  const Case cases[] = {
      {"as written", kSampleText, {}},
      {"CR LF and a byte-order mark", u"\uFEFF" + WithCrLf(kSampleText), {}},
      {"empty file", u"", {{1, L::kMissingLines, "", 0}}},
      {"first line alone", u"01\n", {{2, L::kMissingLines, "", 1}}},
      {"not hex", badSlot, {{4, L::kNotHex, "BF;40", 0}}},
      {"one-character value", u"1\n", {{1, L::kShortLine, "", 0}, {2, L::kMissingLines, "", 0}}},
      {"second value of one digit", u"00\nFE;1\n", {{2, L::kNotHex, "FE;10", 0}, {3, L::kMissingLines, "", 2}}},
      {"other separator, more text", u"00x\nFEx14\n", {{1, L::kStrayText, "", 0}, {2, L::kStrayText, "", 0},
                                                         {3, L::kMissingLines, "", 2}}},
      {"after the seventeenth line", eighteenLines, {{18, L::kExtraLines, "", 0}}},
      {"only the seventeenth line missing", sixteenLines, {{17, L::kMissingLines, "", 16}}},
      {"one character after the seventeenth line", oneCharacterAfter, {{18, L::kExtraLines, "", 0}}},
  };
  for (const Case& c : cases) {
    const TkrParseResult result = ParseTkrFile(Utf16Le(c.text), current_);
    ASSERT_TRUE(result.accepted) << c.name;
    // Must stop the test on a mismatch, because the loop below indexes both lists by the same
    // number.
    ASSERT_EQ(c.notes.size(), result.lenient.size()) << c.name;
    for (std::size_t i = 0; i < c.notes.size(); ++i) {
      EXPECT_EQ(c.notes[i].line, result.lenient[i].line) << c.name << " note " << i;
      EXPECT_EQ(c.notes[i].kind, result.lenient[i].kind) << c.name << " note " << i;
      EXPECT_EQ(c.notes[i].readAs, result.lenient[i].readAs) << c.name << " note " << i;
      // The counted value is compared for missing lines alone; the zeros in the other rows are
      // fillers.
      if (c.notes[i].kind == L::kMissingLines) {
        EXPECT_EQ(c.notes[i].counted, result.lenient[i].counted) << c.name;
      }
    }
  }
  // Steps of 0x33 give 0x00, 0x33, 0x66, 0x99, 0xCC and 0xFF, so digits and letters both pass
  // through the strict check.
  for (std::size_t value = 0; value < 256; value += 51) {
    ConfigBlock block;
    block.fill(static_cast<std::uint8_t>(value));
    EXPECT_TRUE(ParseTkrFile(FormatTkrFile(block), current_).lenient.empty()) << value;
  }
}

TEST_F(TkrReadingTest, ALaterLineWithoutSecondValueRefusesTheFile) {
  struct Case { std::u16string text; std::size_t badLine; };
  const Case cases[] = {
      {u"01\nFE\n", 2},
      {u"01\nFE;14\n\n  FE;  \r\n", 4},
      {u"01\nFE;14\n7C;", 3},
  };
  for (const Case& c : cases) {
    const TkrParseResult result = ParseTkrFile(Utf16Le(c.text), current_);
    EXPECT_FALSE(result.accepted) << "line " << c.badLine;
    EXPECT_EQ(TkrRefusal::kNoSecondValue, result.refusal) << "line " << c.badLine;
    EXPECT_EQ(c.badLine, result.badLine);
    // Lines read before the bad one, such as 01 and FE;14, must not reach the result either.
    EXPECT_EQ(current_, result.block) << "line " << c.badLine;
  }
}

// A literal passed here is measured up to its first zero byte, so inputs containing zeros are
// written as byte lists instead.
std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// Narrows each unit to one byte, which is valid UTF-8 for ASCII alone; U+00E4 would become a
// single stray byte.
std::string Utf8(std::u16string_view ascii) { return {ascii.begin(), ascii.end()}; }

// Editors save UTF-8 by default; such a file reads as the same text in UTF-16.
TEST_F(TkrReadingTest, EightBitFilesReadAsUtf8) {
  struct Case { const char* name; std::string bytes; ConfigBlock expected; };
  const std::size_t a0 = AddressByteIndex(0), f0 = FunctionByteIndex(0);
  // Length is counted in characters, not bytes: the two bytes C3 A4 are one character, so that
  // line is skipped as short. The split literal keeps the hex escape \xA0 from taking in the
  // digits 01.
  const Case cases[] = {
      {"LF", Utf8(kSampleText), SampleBlock()},
      {"CR LF", Utf8(WithCrLf(kSampleText)), SampleBlock()},
      {"byte-order mark", "\xEF\xBB\xBF" + Utf8(kSampleText), SampleBlock()},
      {"mark alone", "\xEF\xBB\xBF", current_},
      {"one rocker", "01\n", With({{0, 0x01}})},
      {"lower case, non-digits, short lines", "0a\n\nx\nfe;g5", With({{0, 0x0A}, {a0, 0xFE}, {f0, 0x05}})},
      {"Unicode white space trimmed", "\xC2\xA0" "01\xE3\x80\x80\n", With({{0, 0x01}})},
      {"a short line of another character is skipped", "\x01\n\xC3\xA4\n01\n", With({{0, 0x01}})},
  };
  for (const Case& c : cases) {
    const TkrParseResult result = ParseTkrFile(Bytes(c.bytes), current_);
    EXPECT_TRUE(result.accepted) << c.name;
    EXPECT_EQ(c.expected, result.block) << c.name;
  }
}

// Only the first two bytes choose: UTF-16LE .tkr text always has a zero in
// one of them, or starts with its byte-order mark.
TEST(TkrTextDecoder, FirstTwoBytesChooseTheEncoding) {
  using Encoding = TkrTextDecoder::Encoding;
  struct Case { std::vector<std::uint8_t> bytes; Encoding encoding; };
  // Fewer than two bytes count as UTF-16LE. So does a start of FE FF, the big-endian mark; the
  // reader later refuses such a file as not text.
  const Case cases[] = {
      {{'0', '1'}, Encoding::kUtf8},         {{0xEF, 0xBB, 0xBF}, Encoding::kUtf8},
      {{'0', 0}, Encoding::kUtf16Le},        {{0, '0'}, Encoding::kUtf16Le},
      {{0xFF, 0xFE, '0', 0}, Encoding::kUtf16Le}, {{0xFE, 0xFF, 0, '0'}, Encoding::kUtf16Le},
      {{'0'}, Encoding::kUtf16Le},           {{}, Encoding::kUtf16Le},
  };
  for (const Case& c : cases) {
    TkrTextDecoder decoder;
    for (std::uint8_t byte : c.bytes) decoder.Take(byte, [](char16_t) {});
    // Ends the input before encoding() is asked, since the shorter cases never supply the two
    // bytes that decide.
    decoder.Finish([](char16_t) {});
    EXPECT_EQ(c.encoding, decoder.encoding()) << testing::PrintToString(c.bytes);
  }
}

TEST(TkrTextDecoder, Utf8GivesTheUtf16CodeUnitsAndReplacesWhatIsMalformed) {
  struct Case { const char* name; std::string bytes; std::u16string units; };
  // The leading AB gives two non-zero bytes, so the decoder settles on UTF-8 before the malformed
  // part. Bytes that can never form a character are replaced one by one: C0 AF gives two U+FFFD. A
  // valid start that breaks off gives one for all its bytes, and the line feed after E2 82
  // survives as a line end.
  const Case cases[] = {
      {"every length", "A\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80", u"A\u00E4\u20AC\U0001F600"},
      {"stray continuation", "AB\x80", u"AB\uFFFD"},
      {"overlong form", "AB\xC0\xAF", u"AB\uFFFD\uFFFD"},
      {"overlong three-byte digit", "AB\xE0\x80\xB0", u"AB\uFFFD\uFFFD\uFFFD"},
      {"overlong four-byte digit", "AB\xF0\x80\x80\xB0", u"AB\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"encoded surrogate", "AB\xED\xA0\x80", u"AB\uFFFD\uFFFD\uFFFD"},
      {"above U+10FFFF", "AB\xF4\x90\x80\x80", u"AB\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"cut off by a line feed", "AB\xE2\x82\n", u"AB\uFFFD\n"},
      {"cut off by the end", "AB\xF0\x9F", u"AB\uFFFD"},
  };
  for (const Case& c : cases) {
    TkrTextDecoder decoder;
    std::u16string units;
    const auto emit = [&units](char16_t unit) { units += unit; };
    for (char byte : c.bytes) decoder.Take(static_cast<std::uint8_t>(byte), emit);
    // A sequence still open at the end of the input is replaced only here, as in the F0 9F case.
    decoder.Finish(emit);
    EXPECT_EQ(c.units, units) << c.name;
  }
}

// A counting line that, trimmed, holds anything outside printable ASCII
// refuses the whole file: the reading rules would make arbitrary values of it.
TEST_F(TkrReadingTest, AFileThatIsNotTextIsRefused) {
  std::u16string eighteenLines = kSampleText;
  eighteenLines += u"AA;BB\n\u00E4\u00E4\n";
  struct Case { const char* name; std::vector<std::uint8_t> bytes; std::size_t badLine; };
  const Case cases[] = {
      {"zero bytes", std::vector<std::uint8_t>(4096, 0), 1},
      {"control characters", Utf16Le(u"01\nFE;\u0001\u0002\n"), 2},
      {"CJK in UTF-16", Utf16Le(u"01\nFE;14\n\u65E5\u672C\n"), 3},
      {"umlaut in UTF-8", Bytes("01\nFE;\xC3\xA4" "4\n"), 2},
      {"tab inside a line", Bytes("01\nFE;\t14\n"), 2},
      {"no-break space inside a line", Utf16Le(u"01\nFE;\u00A014\n"), 2},
      {"malformed UTF-8", Bytes("0\xFF\n"), 1},
      {"UTF-8 cut off at the end", Bytes("01\xC3"), 1},
      {"overlong UTF-8 of a digit", Bytes("01\nFE;1\xE0\x80\xB0\n"), 2},
      {"carriage returns alone as line ends", Bytes("00\rFE;14\r"), 1},
      {"UTF-16 big-endian", {0xFE, 0xFF, 0, '0', 0, '1', 0, '\n'}, 1},
      {"after the seventeenth counting line", Utf16Le(eighteenLines), 19},
  };
  for (const Case& c : cases) {
    const TkrParseResult result = ParseTkrFile(c.bytes, current_);
    EXPECT_FALSE(result.accepted) << c.name;
    EXPECT_EQ(TkrRefusal::kNotText, result.refusal) << c.name;
    EXPECT_EQ(c.badLine, result.badLine) << c.name;
    EXPECT_EQ(current_, result.block) << c.name;
  }
}

// A huge file of another kind must not be read to its end: the reader knows
// within its first characters.
TEST_F(TkrReadingTest, NotTextIsKnownAtItsSecondCharacter) {
  std::minstd_rand random(7);
  std::vector<std::uint8_t> noise(64);
  // The fixed seed gives the same bytes on every run, and setting the high bit rules out both
  // zeros and ASCII.
  for (std::uint8_t& byte : noise) byte = static_cast<std::uint8_t>(random() | 0x80);
  struct Case { const char* name; std::vector<std::uint8_t> start; };
  // Four zero bytes are two UTF-16 characters, the fewest that prove the case, as a line of one
  // character would be skipped. In the last case the control character is not white space, so no
  // later input could trim it away.
  const Case cases[] = {
      {"zero bytes", std::vector<std::uint8_t>(4, 0)},
      {"bytes with the high bit set", noise},
      {"a text line, then another character", Bytes("01\nFE;\x01")},
  };
  for (const Case& c : cases) {
    TkrReader reader(current_);
    reader.Feed(c.start);
    // Asked without Finish and before any line feed, so the verdict has to come from the
    // characters alone.
    EXPECT_TRUE(reader.Done()) << c.name;
  }
}

TEST_F(TkrReadingTest, ByteWisePiecesReadLikeTheWholeFile) {
  std::u16string text = u"\uFEFF";
  text += WithCrLf(kSampleText);
  std::vector<std::uint8_t> bytes = Utf16Le(text);
  bytes.push_back(0x41);  // an odd last byte is no character
  TkrReader reader(current_);
  // Single bytes split every UTF-16 unit and every CR LF pair across calls, so the reader has to
  // carry unfinished input from one Feed to the next.
  for (std::uint8_t byte : bytes) reader.Feed({&byte, 1});
  const TkrParseResult result = reader.Finish();
  EXPECT_TRUE(result.accepted);
  EXPECT_EQ(SampleBlock(), result.block);
}

}  // namespace
}  // namespace tkr::test
