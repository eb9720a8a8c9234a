// Checks of option values that refuse in tkr20's words.
#pragma once

#include <string>
#include <vector>

#include <CLI/CLI.hpp>

namespace tkr::cli {

// One of `values`.
CLI::Validator OneOf(std::vector<std::string> values);
// Any text but the empty one (an empty --dongle or -o is a mistake, not a choice).
CLI::Validator NotEmpty();

}  // namespace tkr::cli
