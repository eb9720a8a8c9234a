// One line that says at which step of the device link an operation failed,
// and why, from what the kit observer saw; in the language a front end asks
// for, so the console and the window say it alike.
#pragma once

#include <string>
#include <string_view>

#include "device/kit_observer.h"
#include "i18n/text_table.h"

namespace tkr {

// "mode", "select", "write", "read", "probe": the step as --json and the
// recordings name it.
std::string_view StepName(Step step);

// The step named so (StepName's words) in `language`, as messages say it; a
// name that is no step stays as it is.
std::string StepWord(std::string_view name, UiLanguage language);

// "step select: the dongle flagged an I2C error (status 0x80)"; when nothing
// was observed, the operation's result code with its meaning.
std::string DescribeStepFailure(const StepRecord& record, int resultCode, UiLanguage language);

}  // namespace tkr
