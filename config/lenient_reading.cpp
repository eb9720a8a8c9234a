#include "config/lenient_reading.h"

#include <string>

#include "i18n/string_ids.h"

namespace tkr {

TextMessage LenientLineMessage(const TkrLenientLine& line) {
  const std::string number = std::to_string(line.line);
  switch (line.kind) {
    case TkrLeniency::kNotHex: return MessageOf<2>(kStrCliLenientNotHex, {number, line.readAs});
    case TkrLeniency::kStrayText: return MessageOf<1>(kStrCliLenientStrayText, {number});
    case TkrLeniency::kShortLine: return MessageOf<1>(kStrCliLenientShortLine, {number});
    case TkrLeniency::kMissingLines:
      return MessageOf<2>(kStrCliLenientMissingLines, {number, std::to_string(line.counted)});
    case TkrLeniency::kExtraLines: return MessageOf<1>(kStrCliLenientExtraLines, {number});
  }
  return {};
}

LenientRuling RuleOn(const std::vector<TkrLenientLine>& lines, LenientReading reading) {
  LenientRuling ruling;
  if (lines.empty() || reading == LenientReading::kQuiet) return ruling;
  if (reading == LenientReading::kRefuse) {
    ruling.refusal = LenientLineMessage(lines.front());
    return ruling;
  }
  for (const TkrLenientLine& line : lines) ruling.warnings.push_back(LenientLineMessage(line));
  return ruling;
}

}  // namespace tkr
