// Every program and DLL of bin/ imports at load time only KnownDLLs: the
// loader takes those from the system's own mapped copies, whereas any other
// name it looks for first in the program's folder, before the program's
// first line can restrict the search, so a file of that name planted beside
// the program would run inside it. Other system DLLs must be delay-loaded or
// loaded by the program itself once the search is restricted.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "device/pe_tables.h"

namespace tkr::test {
namespace {

namespace fs = std::filesystem;

// HKLM\SYSTEM\CurrentControlSet\Control\Session Manager\KnownDLLs of Windows
// 10 and 11, with ntdll and kernelbase, which the loader maps before any
// search, and the api-ms-win sets, which are no files but names of the system.
constexpr const char* kKnownDlls[] = {
    "advapi32.dll", "clbcatq.dll", "combase.dll",  "comdlg32.dll", "coml2.dll",    "difxapi.dll",  "gdi32.dll",
    "gdiplus.dll",  "imagehlp.dll", "imm32.dll",   "kernel32.dll", "kernelbase.dll", "msctf.dll", "msvcrt.dll",
    "normaliz.dll", "nsi.dll",      "ntdll.dll",   "ole32.dll",    "oleaut32.dll", "psapi.dll",    "rpcrt4.dll",
    "sechost.dll",  "setupapi.dll", "shcore.dll",  "shell32.dll",  "shlwapi.dll",  "user32.dll",   "wldap32.dll",
    "ws2_32.dll",
};

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

bool Known(const std::string& dll) {
  const std::string name = Lower(dll);
  if (name.rfind("api-ms-win-", 0) == 0 || name.rfind("ext-ms-win-", 0) == 0) return true;
  return std::any_of(std::begin(kKnownDlls), std::end(kKnownDlls), [&](const char* known) { return name == known; });
}

fs::path OwnFolder() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  return fs::path(path).parent_path();
}

TEST(ProgramImportsTest, KnownDllsAreTheOnlyImportsAtLoadTime) {
  const char* const shipped[] = {"TKR20 Konfigurator.exe", "tkr20.exe", "english.dll", "german.dll",
                                 // the simulator's and the demo's, which stand beside them in bin/
                                 "iowkit.dll", "tkr20-demo.exe"};
  for (const char* name : shipped) {
    SCOPED_TRACE(name);
    std::ifstream image(OwnFolder() / name, std::ios::binary);
    ASSERT_TRUE(image) << "not built";
    const std::string bytes{std::istreambuf_iterator<char>(image), std::istreambuf_iterator<char>()};
    const PeTables tables = ReadPeTables(bytes);
    ASSERT_TRUE(tables.valid) << tables.problem;
    for (const std::string& dll : tables.imports) EXPECT_TRUE(Known(dll)) << name << " imports " << dll;
  }
}

TEST(ProgramImportsTest, TheTableTellsKnownFromOther) {
  EXPECT_TRUE(Known("KERNEL32.dll"));
  EXPECT_TRUE(Known("msvcrt.dll"));
  EXPECT_TRUE(Known("api-ms-win-crt-runtime-l1-1-0.dll"));
  for (const char* other : {"VERSION.dll", "COMCTL32.dll", "dwmapi.dll", "UxTheme.dll", "iowkit.dll"}) {
    EXPECT_FALSE(Known(other)) << other;
  }
}

}  // namespace
}  // namespace tkr::test
