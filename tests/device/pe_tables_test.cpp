// The import and export tables of a Windows image, read from bytes built
// here by the PE format's layout: one section at RVA 0x1000, file offset
// 0x200.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "device/pe_tables.h"

namespace tkr::test {
namespace {

constexpr std::uint32_t kPe = 0x40;
constexpr std::uint32_t kOptional = kPe + 24;
constexpr std::uint32_t kSectionTable = kOptional + 240;
constexpr std::uint32_t kSectionRva = 0x1000;
constexpr std::uint32_t kSectionFile = 0x200;
constexpr std::uint32_t kImportRva = 0x1000;
constexpr std::uint32_t kNamesRva = 0x1400;
constexpr std::uint32_t kExportRva = 0x1100;
constexpr std::uint32_t kFunctionsRva = 0x1200;

class Image {
 public:
  Image() : bytes_(kSectionFile + 0x1000, '\0') {
    bytes_[0] = 'M';
    bytes_[1] = 'Z';
    Put(0x3C, kPe, 4);
    Put(kPe, 0x00004550, 4);  // "PE\0\0"
    Put(kPe + 4, 0x8664, 2);
    Put(kPe + 6, 1, 2);       // one section
    Put(kPe + 20, 240, 2);    // optional header of PE32+ with 16 directories
    Put(kOptional, 0x20B, 2);
    Put(kOptional + 108, 16, 4);
    Put(kSectionTable + 8, 0x1000, 4);
    Put(kSectionTable + 12, kSectionRva, 4);
    Put(kSectionTable + 16, 0x1000, 4);
    Put(kSectionTable + 20, kSectionFile, 4);
  }

  Image& Imports(const std::vector<std::string>& names) {
    Directory(1, kImportRva);
    std::uint32_t name = kNamesRva;
    for (std::size_t i = 0; i < names.size(); ++i) {
      Put(At(kImportRva) + 20 * i + 12, name, 4);
      Put(At(kImportRva) + 20 * i + 16, 0x1800, 4);  // its thunks
      bytes_.replace(At(name), names[i].size(), names[i]);
      name += static_cast<std::uint32_t>(names[i].size()) + 1;
    }
    return *this;
  }
  // Functions at ordinals base + i where present[i].
  Image& Exports(std::uint32_t base, const std::vector<bool>& present) {
    Directory(0, kExportRva);
    Put(At(kExportRva) + 16, base, 4);
    Put(At(kExportRva) + 20, static_cast<std::uint32_t>(present.size()), 4);
    Put(At(kExportRva) + 28, kFunctionsRva, 4);
    for (std::size_t i = 0; i < present.size(); ++i) Put(At(kFunctionsRva) + 4 * i, present[i] ? 0x1300 : 0, 4);
    return *this;
  }
  Image& Directory(std::uint32_t index, std::uint32_t rva) {
    Put(kOptional + 112 + 8 * index, rva, 4);
    Put(kOptional + 116 + 8 * index, 0x100, 4);
    return *this;
  }
  Image& Put(std::size_t offset, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) bytes_[offset + i] = static_cast<char>(value >> (8 * i));
    return *this;
  }
  Image& CutAt(std::size_t size) {
    bytes_.resize(size);
    return *this;
  }
  PeTables Read() const {
    std::istringstream in(bytes_);
    return ReadPeTables(in);
  }

 private:
  static std::size_t At(std::uint32_t rva) { return kSectionFile + (rva - kSectionRva); }
  std::string bytes_;
};

TEST(PeTablesTest, ImportsInTheOrderOfTheTable) {
  const PeTables tables = Image().Imports({"KERNEL32.dll", "msvcrt.dll", "VERSION.dll"}).Read();
  ASSERT_TRUE(tables.valid) << tables.problem;
  EXPECT_EQ((std::vector<std::string>{"KERNEL32.dll", "msvcrt.dll", "VERSION.dll"}), tables.imports);
  EXPECT_TRUE(tables.exports.empty());
}

TEST(PeTablesTest, ExportedOrdinalsFromTheBaseOn) {
  // The kit's five ordinals, with gaps where a DLL exports nothing.
  std::vector<bool> kit(11, false);
  for (int ordinal : {1, 2, 3, 4, 11}) kit[ordinal - 1] = true;
  const PeTables tables = Image().Exports(1, kit).Read();
  ASSERT_TRUE(tables.valid) << tables.problem;
  EXPECT_EQ((std::vector<std::uint32_t>{1, 2, 3, 4, 11}), tables.exports);
  EXPECT_EQ((std::vector<std::uint32_t>{100, 102}), Image().Exports(100, {true, false, true}).Read().exports);
}

TEST(PeTablesTest, AnImageWithoutTablesHasNone) {
  const PeTables tables = Image().Read();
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
    const PeTables tables = image.Read();
    EXPECT_FALSE(tables.valid) << problem;
    EXPECT_EQ(problem, tables.problem);
  }
}

}  // namespace
}  // namespace tkr::test
