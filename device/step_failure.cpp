/*
 * Words a failed operation as one line in the asked language. DescribeStepFailure joins the step's
 * word with a reason drawn from the record's byte counts and status, or falls back on the result
 * code when no step was recorded. One table of names serves both StepName and the way back from a
 * name in StepWord.
 */
#include "device/step_failure.h"

#include <array>

#include "device/hex_text.h"
#include "device/result_codes.h"
#include "i18n/string_ids.h"
#include "i18n/text_id.h"

namespace tkr {
namespace {

TextId<0> MeaningOfResult(int resultCode) {
  switch (resultCode) {
    case kShortRead: return kStrCliResultShortRead;
    case kShortWrite: return kStrCliResultShortWrite;
    case kI2cError: return kStrCliResultI2cError;
    case kNothingDone: return kStrCliResultNothingDone;
    default: return kStrCliResultUnknown;
  }
}

// Checks follow the order of an exchange: bytes written, reply present, bytes read. The status is
// blamed only when all three are in order, so 8 of 64 bytes written is told as a short write
// whatever the status holds.
std::string Reason(const StepRecord& record, UiLanguage language) {
  if (record.written != record.writeLength) {
    return TextWith(language, kStrCliReasonShortWrite,
                    {std::to_string(record.written), std::to_string(record.writeLength)});
  }
  if (!record.replyRead) return TextWith(language, kStrCliReasonNoReply);
  if (record.read != record.readLength) {
    return TextWith(language, kStrCliReasonShortRead,
                    {std::to_string(record.read), std::to_string(record.readLength)});
  }
  return TextWith(language, kStrCliReasonI2cError, {HexNumber(record.status, 2)});
}

// StepName indexes this by the value of Step, so the order must follow the enum.
constexpr std::array<std::string_view, 6> kStepNames = {"none", "mode", "select", "write", "read", "probe"};

}  // namespace

std::string_view StepName(Step step) { return kStepNames[static_cast<std::size_t>(step)]; }

std::string StepWord(std::string_view name, UiLanguage language) {
  constexpr std::array<TextId<0>, 5> kWords = {kStrCliStepMode, kStrCliStepSelect, kStrCliStepWrite, kStrCliStepRead,
                                               kStrCliStepProbe};
  if (name == kStepNames[0]) return {};
  for (std::size_t i = 1; i < kStepNames.size(); ++i) {
    // kWords has no entry for "none", hence the shift by one: "select" is name 2 but word 1.
    if (kStepNames[i] == name) return TextWith(language, kWords[i - 1]);
  }
  return std::string(name);
}

std::string DescribeStepFailure(const StepRecord& record, int resultCode, UiLanguage language) {
  if (record.step == Step::kNone) {
    return TextWith(language, kStrCliResultCode,
                    {std::to_string(resultCode), TextWith(language, MeaningOfResult(resultCode))});
  }
  return TextWith(language, kStrCliStepReason,
                  {StepWord(StepName(record.step), language), Reason(record, language)});
}

}  // namespace tkr
