// tkr20 as a function: the arguments (without the program name) in, the exit
// code out, everything printed through the context's streams.
#pragma once

#include <string>
#include <vector>

#include "cli/tool.h"

namespace tkr::cli {

int RunTkr20(const std::vector<std::string>& arguments, Context& context);

}  // namespace tkr::cli
