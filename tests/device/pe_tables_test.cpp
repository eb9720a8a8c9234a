// The import and export tables of a Windows image, read from bytes built
// by the PE format's layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/pe_tables.h"
#include "tests/support/pe_image_builder.h"

namespace tkr::test {
namespace {

PeTables Read(const Image& image) {
  return ReadPeTables(image.Bytes());
}

TEST(PeTablesTest, ImportsInTheOrderOfTheTable) {
  const PeTables tables = Read(Image().Imports({"KERNEL32.dll", "msvcrt.dll", "VERSION.dll"}));
  ASSERT_TRUE(tables.valid) << tables.problem;
  EXPECT_EQ((std::vector<std::string>{"KERNEL32.dll", "msvcrt.dll", "VERSION.dll"}), tables.imports);
  EXPECT_TRUE(tables.exports.empty());
}

TEST(PeTablesTest, ExportedOrdinalsFromTheBaseOn) {
  // The kit's five ordinals, with gaps where a DLL exports nothing.
  std::vector<bool> kit(11, false);
  for (int ordinal : {1, 2, 3, 4, 11}) kit[ordinal - 1] = true;
  const PeTables tables = Read(Image().Exports(1, kit));
  ASSERT_TRUE(tables.valid) << tables.problem;
  EXPECT_EQ((std::vector<std::uint32_t>{1, 2, 3, 4, 11}), tables.exports);
  EXPECT_EQ((std::vector<std::uint32_t>{100, 102}), Read(Image().Exports(100, {true, false, true})).exports);
}

TEST(PeTablesTest, AnImageWithoutTablesHasNone) {
  const PeTables tables = Read(Image());
  ASSERT_TRUE(tables.valid) << tables.problem;
  EXPECT_TRUE(tables.imports.empty());
  EXPECT_TRUE(tables.exports.empty());
}

TEST(PeTablesTest, WhyTheTablesCannotBeRead) {
  const std::vector<std::pair<Image, std::string>> cases = {
      {Image().CutAt(1), "no PE signature"},
      {Image().Put(kPe, 0x4550, 2).Put(kPe + 2, 0x4D, 1), "no PE signature"},
      {Image().Put(kOptional, 0x107, 2), "no optional header"},
      {Image().CutAt(kSectionTable + 20), "the section table is cut short"},
      {Image().Directory(1, 0x9000), "the import table is cut short"},  // outside every section
      {Image().Imports({"KERNEL32.dll"}).Put(0x200 + 12, 0x9000, 4), "the import table is cut short"},
      {Image().Exports(1, {true}).Put(0x200 + 0x100 + 20, 0x7FFFFFFF, 4), "the export table is cut short"},
      {Image().Exports(1, {true}).Put(0x200 + 0x100 + 28, 0x9000, 4), "the export table is cut short"},
  };
  for (const auto& [image, problem] : cases) {
    const PeTables tables = Read(image);
    EXPECT_FALSE(tables.valid) << problem;
    EXPECT_EQ(problem, tables.problem);
  }
}

}  // namespace
}  // namespace tkr::test
