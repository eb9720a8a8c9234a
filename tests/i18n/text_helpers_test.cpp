/*
 * Checks two helpers that work on text alone: FormatText, which fills "%s" places from a list of
 * arguments, and DirectoryOfPath, which cuts a path down to its folder. No file is touched, so the
 * paths need not exist.
 */
#include <gtest/gtest.h>

#include <string>

#include "i18n/format_text.h"
#include "i18n/module_path.h"

namespace tkr::test {
namespace {

struct FormatCase {
  std::wstring_view pattern;
  std::wstring_view expected;
};

// Arguments are always "A:\x.tkr" (with a '%' that must stay literal) and "denied".
constexpr FormatCase kFormatCases[] = {
    {L"Die Datei \"%s\" fehlt.", L"Die Datei \"A:\\100%s.tkr\" fehlt."},
    {L"%s:\n%s", L"A:\\100%s.tkr:\ndenied"},
    {L"%s %s %s", L"A:\\100%s.tkr denied "},
    {L"no places", L"no places"},
    {L"50%% %d %", L"50% %d %"},
    {L"", L""},
};

// A place without an argument becomes empty, and spare arguments are dropped. The "%s" inside the
// file name must survive; if inserted text were scanned again, "denied" would land in it.
TEST(FormatText, FillsPlacesInOrderAndTakesArgumentsLiterally) {
  for (const FormatCase& c : kFormatCases) {
    EXPECT_EQ(std::wstring(c.expected), FormatText(c.pattern, {L"A:\\100%s.tkr", L"denied"}))
        << "pattern: " << std::string(c.pattern.begin(), c.pattern.end());
  }
}

TEST(FormatText, FillsUtf8PatternsByTheSameRule) {
  EXPECT_EQ("Wandtaster an \xC3\xBC 0x40, 50% %s", FormatText("Wandtaster an \xC3\xBC %s, 50%% %s", {"0x40", "%s"}));
}

struct DirectoryCase {
  std::wstring_view path;
  std::wstring_view directory;
};

constexpr DirectoryCase kDirectoryCases[] = {
    {L"C:\\Programme\\TKR20\\TKR20 Konfigurator.exe", L"C:\\Programme\\TKR20"},
    {L"C:\\app.exe", L"C:"},
    {L"\\\\server\\share\\app.exe", L"\\\\server\\share"},
    {L"\\app.exe", L""},
    {L"app.exe", L""},
    {L"", L""},
};

// In "C:\app.exe" the backslash is at 2, which leaves "C:"; at 0, or with none, the folder is
// empty.
TEST(DirectoryOfPath, CutsAtLastBackslashButNotTheFirstCharacter) {
  for (const DirectoryCase& c : kDirectoryCases) {
    EXPECT_EQ(std::wstring(c.directory), DirectoryOfPath(c.path))
        << "path: " << std::string(c.path.begin(), c.path.end());
  }
}

}  // namespace
}  // namespace tkr::test
