// The window's command line: which file /record names, and when the name is
// missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/window_arguments.h"

namespace tkr::test {
namespace {

TEST(WindowArguments, RecordNamesItsFileOrSaysItIsMissing) {
  struct Case {
    std::vector<std::wstring> arguments;
    std::wstring file;     // empty: none
    std::wstring missing;  // the option left without a file
  };
  // The option matches in any case, after "/" or "--", with its file in the next argument or
  // behind "=". A next argument that is empty or looks like an option, as "/restart" does, is not
  // taken as the file, and the option is reported as typed. Once a file is found, a later bare
  // "/record" is not reported; "/recording" must not match by its beginning.
  const Case cases[] = {
      {{}, L"", L""},
      {{L"/record", L"run.jsonl"}, L"run.jsonl", L""},
      {{L"/Record", L"C:\\Temp\\a run.jsonl"}, L"C:\\Temp\\a run.jsonl", L""},
      {{L"--record", L"run.jsonl"}, L"run.jsonl", L""},
      {{L"--record=run.jsonl"}, L"run.jsonl", L""},
      {{L"other", L"/record", L"run.jsonl", L"more"}, L"run.jsonl", L""},
      {{L"/record"}, L"", L"/record"},
      {{L"--record"}, L"", L"--record"},
      {{L"--record="}, L"", L"--record="},
      {{L"/record", L"/restart"}, L"", L"/record"},
      {{L"/record", L""}, L"", L"/record"},
      {{L"/record", L"run.jsonl", L"/record"}, L"run.jsonl", L""},
      {{L"/recording", L"run.jsonl"}, L"", L""},
  };
  for (const Case& c : cases) {
    std::wstring line;
    // Brackets make empty arguments visible in a failure: {"/record", ""} prints as "[/record][]".
    for (const std::wstring& argument : c.arguments) line += L"[" + argument + L"]";
    const WindowArguments parsed = ParseWindowArguments(c.arguments);
    EXPECT_EQ(c.file, parsed.recordFile.value_or(L"")) << std::string(line.begin(), line.end());
    EXPECT_EQ(c.missing, parsed.recordWithoutFile) << std::string(line.begin(), line.end());
  }
}

}  // namespace
}  // namespace tkr::test
