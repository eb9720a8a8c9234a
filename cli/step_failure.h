// One line that says at which step of the device link an operation failed,
// and why, from what the kit observer saw.
#pragma once

#include <string>
#include <string_view>

#include "device/kit_observer.h"

namespace tkr::cli {

// "mode", "select", "write", "read", "probe": the step as --json names it.
std::string_view StepName(Step step);

// The step named so (StepName's words) in the tool's language, as messages
// say it; a name that is no step stays as it is.
std::string StepWord(std::string_view name);

// "step select: the dongle flagged an I2C error (status 0x80)"; when nothing
// was observed, the operation's result code with its meaning.
std::string DescribeStepFailure(const StepRecord& record, int resultCode);

}  // namespace tkr::cli
