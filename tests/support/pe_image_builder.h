// A Windows image built byte by byte by the PE format's layout, for the
// tests of what is read from one: one section at RVA 0x1000, file offset
// 0x200, an AMD64 PE32+ header with 16 data directories, and on request an
// import table and an export table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tkr::test {

inline constexpr std::uint32_t kPe = 0x40;
inline constexpr std::uint32_t kOptional = kPe + 24;
inline constexpr std::uint32_t kSectionTable = kOptional + 240;
inline constexpr std::uint32_t kSectionRva = 0x1000;
inline constexpr std::uint32_t kSectionFile = 0x200;
inline constexpr std::uint32_t kImportRva = 0x1000;
inline constexpr std::uint32_t kNamesRva = 0x1400;
inline constexpr std::uint32_t kExportRva = 0x1100;
inline constexpr std::uint32_t kFunctionsRva = 0x1200;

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
  Image& Machine(std::uint16_t machine) { return Put(kPe + 4, machine, 2); }
  const std::string& Bytes() const { return bytes_; }

 private:
  static std::size_t At(std::uint32_t rva) { return kSectionFile + (rva - kSectionRva); }
  std::string bytes_;
};

}  // namespace tkr::test
