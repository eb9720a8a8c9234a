// Paths from UTF-8 and files found beside a plan, without std::filesystem:
// the same files std::filesystem names, on each platform.
#include "config/native_path.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "config/utf8_path.h"

namespace tkr {
namespace {

TEST(NativePath, Utf8IsThePlatformsOwnFormOfTheSameName) {
  for (const char* name :
       {"plan.csv", "B\xC3\xBCro/Flur 1.OG.tkr", "\xE2\x82\xAC-Haus.csv", "\xF0\x9F\x8F\xA0.csv", ""}) {
    EXPECT_EQ(NativePathOf(name), PathFromUtf8(name).native()) << name;
  }
}

#ifdef _WIN32
TEST(NativePath, BytesThatAreNoUtf8BecomeTheReplacementCharacter) {
  struct Case {
    const char* bytes;
    std::wstring expected;
  };
  const Case cases[] = {
      {"a\xFF-", L"a\uFFFD-"},                            // no lead byte
      {"\xC3", L"\uFFFD"},                                // cut off
      {"\xC0\xAF", L"\uFFFD\uFFFD"},                      // overlong
      {"\xED\xA0\x80", L"\uFFFD\uFFFD\uFFFD"},            // a surrogate
      {"\xF5\x80\x80\x80", L"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
  };
  for (const Case& c : cases) EXPECT_EQ(NativePathOf(c.bytes), c.expected) << c.bytes;
}
#endif

// Each case against std::filesystem's join, or against the path written out
// where the mingw library has no UNC names (it takes \\server for a folder on the drive).
TEST(NativePath, AFileBesideAnotherIsTheOneStdFilesystemJoins) {
  struct Case {
    const char* beside;
    const char* file;
    const char* expected = nullptr;  // null: as std::filesystem joins them
  };
  const Case cases[] = {
      {"plans/haus.csv", "a.tkr"},
      {"plans/haus.csv", "sub/a.tkr"},
      {"/plans/haus.csv", "a.tkr"},
      {"/haus.csv", "a.tkr"},
      {"haus.csv", "a.tkr"},
      {"/plans/haus.csv", "/other/a.tkr"},
#ifdef _WIN32
      {"C:\\plans\\haus.csv", "a.tkr"},
      {"C:\\haus.csv", "a.tkr"},
      {"C:\\plans\\haus.csv", "D:\\other\\a.tkr"},
      {"C:\\plans\\haus.csv", "\\other\\a.tkr"},
      {"\\\\server\\share\\haus.csv", "a.tkr"},
      {"C:\\plans\\haus.csv", "\\\\server\\share\\a.tkr", "\\\\server\\share\\a.tkr"},
#endif
  };
  for (const Case& c : cases) {
    const std::filesystem::path expected =
        c.expected != nullptr ? PathFromUtf8(c.expected) : PathFromUtf8(c.beside).parent_path() / PathFromUtf8(c.file);
    const std::filesystem::path joined = PathBeside(NativePathOf(c.beside), NativePathOf(c.file));
    EXPECT_EQ(joined.lexically_normal(), expected.lexically_normal()) << c.beside << " + " << c.file;
  }
}

}  // namespace
}  // namespace tkr
