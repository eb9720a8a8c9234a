// Turns the bytes of a .tkr file into UTF-16 code units, the characters the
// line rules read. Many editors save UTF-8 by default, so the file's first
// bytes decide: UTF-8 when they are the UTF-8 byte-order mark, or when the
// first two bytes are both non-zero and not a UTF-16 byte-order mark (no
// UTF-16LE .tkr text starts that way); UTF-16LE otherwise.
//
// UTF-8 comes out as the code units of its UTF-16 form, so both encodings of
// one text read alike; a malformed sequence gives U+FFFD. A leading byte-order
// mark is passed on as U+FEFF. Bytes may arrive in pieces of any size.
#pragma once

#include <cstdint>

namespace tkr {

class TkrTextDecoder {
 public:
  enum class Encoding { kUndecided, kUtf16Le, kUtf8 };

  // Takes the next byte; calls emit(char16_t) for each code unit it completes.
  template <typename Emit>
  void Take(std::uint8_t byte, Emit&& emit);
  // At the end of the file: a cut-off UTF-8 sequence gives U+FFFD; an odd
  // last byte of UTF-16 is no character.
  template <typename Emit>
  void Finish(Emit&& emit);

  Encoding encoding() const { return encoding_; }

 private:
  static constexpr char16_t kReplacement = 0xFFFD;

  template <typename Emit>
  void TakeUtf8(std::uint8_t byte, Emit& emit);
  template <typename Emit>
  void EmitCodePoint(char32_t point, Emit& emit);
  static Encoding Detect(std::uint8_t first, std::uint8_t second);

  Encoding encoding_ = Encoding::kUndecided;
  bool hasFirstByte_ = false;  // undecided or UTF-16: a byte waiting for its partner
  std::uint8_t firstByte_ = 0;
  // UTF-8: the sequence in progress.
  int needed_ = 0;
  char32_t point_ = 0;
  std::uint8_t lower_ = 0x80;  // range of the next continuation byte
  std::uint8_t upper_ = 0xBF;
};

inline TkrTextDecoder::Encoding TkrTextDecoder::Detect(std::uint8_t first, std::uint8_t second) {
  const bool utf16Mark = (first == 0xFF && second == 0xFE) || (first == 0xFE && second == 0xFF);
  return !utf16Mark && first != 0 && second != 0 ? Encoding::kUtf8 : Encoding::kUtf16Le;
}

template <typename Emit>
void TkrTextDecoder::Take(std::uint8_t byte, Emit&& emit) {
  if (encoding_ == Encoding::kUtf8) return TakeUtf8(byte, emit);
  if (!hasFirstByte_) {
    firstByte_ = byte;
    hasFirstByte_ = true;
    return;
  }
  hasFirstByte_ = false;
  if (encoding_ == Encoding::kUndecided) {
    encoding_ = Detect(firstByte_, byte);
    if (encoding_ == Encoding::kUtf8) {
      TakeUtf8(firstByte_, emit);
      return TakeUtf8(byte, emit);
    }
  }
  emit(static_cast<char16_t>(firstByte_ | (byte << 8)));
}

template <typename Emit>
void TkrTextDecoder::Finish(Emit&& emit) {
  if (encoding_ == Encoding::kUndecided) encoding_ = Encoding::kUtf16Le;  // fewer than two bytes
  hasFirstByte_ = false;
  if (needed_ > 0) {
    needed_ = 0;
    emit(kReplacement);
  }
}

// Well-formed UTF-8 as the Unicode standard defines it (no overlong forms,
// no surrogates, nothing above U+10FFFF). A byte that cannot continue the
// sequence ends it as U+FFFD and is then read afresh, so a line feed is never
// swallowed.
template <typename Emit>
void TkrTextDecoder::TakeUtf8(std::uint8_t byte, Emit& emit) {
  if (needed_ > 0) {
    if (byte >= lower_ && byte <= upper_) {
      point_ = (point_ << 6) | (byte & 0x3F);
      lower_ = 0x80;
      upper_ = 0xBF;
      if (--needed_ == 0) EmitCodePoint(point_, emit);
      return;
    }
    needed_ = 0;
    emit(kReplacement);
  }
  if (byte < 0x80) {
    emit(static_cast<char16_t>(byte));
  } else if (byte >= 0xC2 && byte <= 0xDF) {
    needed_ = 1;
    point_ = byte & 0x1F;
  } else if (byte >= 0xE0 && byte <= 0xEF) {
    needed_ = 2;
    point_ = byte & 0x0F;
    lower_ = byte == 0xE0 ? 0xA0 : 0x80;
    upper_ = byte == 0xED ? 0x9F : 0xBF;
  } else if (byte >= 0xF0 && byte <= 0xF4) {
    needed_ = 3;
    point_ = byte & 0x07;
    lower_ = byte == 0xF0 ? 0x90 : 0x80;
    upper_ = byte == 0xF4 ? 0x8F : 0xBF;
  } else {
    emit(kReplacement);
  }
}

template <typename Emit>
void TkrTextDecoder::EmitCodePoint(char32_t point, Emit& emit) {
  if (point < 0x10000) {
    emit(static_cast<char16_t>(point));
    return;
  }
  point -= 0x10000;
  emit(static_cast<char16_t>(0xD800 + (point >> 10)));
  emit(static_cast<char16_t>(0xDC00 + (point & 0x3FF)));
}

}  // namespace tkr
