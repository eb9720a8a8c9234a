// What a .tkr file that could only be read leniently leads to: a warning
// for each such line, a refusal at the first, or nothing (a file read a
// second time). Decided here for every front end, so a window refuses the
// file a plan row names exactly as the console does.
#pragma once

#include <optional>
#include <vector>

#include "config/tkr_format.h"
#include "i18n/text_id.h"

namespace tkr {

enum class LenientReading { kWarn, kRefuse, kQuiet };

// "line 4: not two hex digits, read as BF;40".
TextMessage LenientLineMessage(const TkrLenientLine& line);

// The lines as `reading` takes them: refused at the first, or a warning for
// each; both empty when nothing is to be said.
struct LenientRuling {
  std::optional<TextMessage> refusal;  // the first lenient line
  std::vector<TextMessage> warnings;   // each lenient line
};

LenientRuling RuleOn(const std::vector<TkrLenientLine>& lines, LenientReading reading);

}  // namespace tkr
