/*
 * Words a failed operation as one line, from a step record and a result code. DescribeStepFailure
 * takes the step through StepName to its fixed word and through StepWord to the message language,
 * and Reason adds the cause. When no step was recorded, the result code and its meaning take their
 * place.
 */
#include "cli/step_failure.h"

#include <array>
#include <cstdio>

#include "cli/messages.h"
#include "device/result_codes.h"
#include "i18n/string_ids.h"

namespace tkr::cli {
namespace {

std::string Hex2(unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", value & 0xFFu);
  return text;
}

TextId<0> MeaningOfResult(int resultCode) {
  switch (resultCode) {
    case kShortRead: return kStrCliResultShortRead;
    case kShortWrite: return kStrCliResultShortWrite;
    case kI2cError: return kStrCliResultI2cError;
    case kNothingDone: return kStrCliResultNothingDone;
    default: return kStrCliResultUnknown;
  }
}

// The first check that fits gives the reason, in the order of a transfer: 3 of 5 bytes written is
// a short write, whatever the status says. The status is quoted only when the lengths agree and a
// reply was read.
std::string Reason(const StepRecord& record) {
  if (record.written != record.writeLength) {
    return Message(kStrCliReasonShortWrite, {std::to_string(record.written), std::to_string(record.writeLength)});
  }
  if (!record.replyRead) return Message(kStrCliReasonNoReply);
  if (record.read != record.readLength) {
    return Message(kStrCliReasonShortRead, {std::to_string(record.read), std::to_string(record.readLength)});
  }
  return Message(kStrCliReasonI2cError, {Hex2(record.status)});
}

// StepName indexes this by the value of Step, so the order must follow the enum. kWords in
// StepWord has no "none" and sits one lower: "select" is 2 here and 1 there.
constexpr std::array<std::string_view, 6> kStepNames = {"none", "mode", "select", "write", "read", "probe"};

}  // namespace

std::string_view StepName(Step step) { return kStepNames[static_cast<std::size_t>(step)]; }

std::string StepWord(std::string_view name) {
  constexpr std::array<TextId<0>, 5> kWords = {kStrCliStepMode, kStrCliStepSelect, kStrCliStepWrite, kStrCliStepRead,
                                               kStrCliStepProbe};
  if (name == kStepNames[0]) return {};
  for (std::size_t i = 1; i < kStepNames.size(); ++i) {
    if (kStepNames[i] == name) return Message(kWords[i - 1]);
  }
  return std::string(name);
}

std::string DescribeStepFailure(const StepRecord& record, int resultCode) {
  if (record.step == Step::kNone) {
    return Message(kStrCliResultCode, {std::to_string(resultCode), Message(MeaningOfResult(resultCode))});
  }
  return Message(kStrCliStepReason, {StepWord(StepName(record.step)), Reason(record)});
}

}  // namespace tkr::cli
