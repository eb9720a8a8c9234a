// What the window's command line asks for. The program has one option:
// /record FILE (also --record FILE or --record=FILE) records every kit call
// of the run. Anything else on the line is left alone, as it always was.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tkr {

struct WindowArguments {
  std::optional<std::wstring> recordFile;
  // The option as given when no file follows it; empty when none is missing.
  std::wstring recordWithoutFile;
};

// `arguments` without the program's own name.
WindowArguments ParseWindowArguments(const std::vector<std::wstring>& arguments);

// This process's arguments, as the shell split them.
std::vector<std::wstring> ProcessArguments();

}  // namespace tkr
