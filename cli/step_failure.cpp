/*
 * Words a failed device operation for the user from the observer's record of the last transaction,
 * and falls back on the numeric result code when no step was recorded.
 */
#include "cli/step_failure.h"

#include <array>
#include <cstdio>

#include "device/result_codes.h"

namespace tkr::cli {
namespace {

std::string Hex2(unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", value & 0xFFu);
  return text;
}

std::string_view MeaningOfResult(int resultCode) {
  switch (resultCode) {
    case kShortRead: return "the reply was not read in full";
    case kShortWrite: return "the request was not written in full";
    case kI2cError: return "the dongle flagged an I2C error";
    case kNothingDone: return "nothing was sent";
    default: return "unknown result";
  }
}

// Checks follow the order of a transaction, so the earliest shortfall is named: 8 of 8 bytes
// written and 3 of 8 read gives "the reply came with 3 of 8 bytes". The status is blamed by
// elimination, so this must only be called for an operation that failed.
std::string Reason(const StepRecord& record) {
  if (record.written != record.writeLength) {
    return "the dongle took " + std::to_string(record.written) + " of the request's " +
           std::to_string(record.writeLength) + " bytes";
  }
  if (!record.replyRead) return "no reply was read";
  if (record.read != record.readLength) {
    return "the reply came with " + std::to_string(record.read) + " of " + std::to_string(record.readLength) +
           " bytes";
  }
  return "the dongle flagged an I2C error (status " + Hex2(record.status) + ")";
}

}  // namespace

std::string_view StepName(Step step) {
  constexpr std::array<std::string_view, 6> kNames = {"none", "mode", "select", "write", "read", "probe"};
  // Indexed by the enum's value, so the names must stay in the order of Step.
  return kNames[static_cast<std::size_t>(step)];
}

// resultCode is ignored once a step is known, because the record says more than the code does.
std::string DescribeStepFailure(const StepRecord& record, int resultCode) {
  if (record.step == Step::kNone) {
    return "result code " + std::to_string(resultCode) + " (" + std::string(MeaningOfResult(resultCode)) + ")";
  }
  return "step " + std::string(StepName(record.step)) + ": " + Reason(record);
}

}  // namespace tkr::cli
