// A parse error of CLI11 as one line of ours: what is wrong, naming the
// option or argument, and where the help is. CLI11's own words never reach
// the user.
#pragma once

#include <string>

#include <CLI/CLI.hpp>

#include "cli/command_line.h"

namespace tkr::cli {

std::string UsageMessage(const CLI::ParseError& error, const CLI::App& app, const CommandLine& line);

}  // namespace tkr::cli
