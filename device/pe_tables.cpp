#include "device/pe_tables.h"

#include <algorithm>
#include <optional>

namespace tkr {
namespace {

// Offsets of the PE format (Microsoft's "PE Format" document).
constexpr std::uint32_t kPeOffsetField = 0x3C;  // e_lfanew
constexpr std::uint32_t kCoffHeaderSize = 24;   // signature and file header
constexpr std::uint16_t kMagicPe32 = 0x10B;
constexpr std::uint16_t kMagicPe32Plus = 0x20B;
constexpr std::uint32_t kExportDirectory = 0;
constexpr std::uint32_t kImportDirectory = 1;
constexpr std::uint32_t kSectionHeaderSize = 40;
constexpr std::uint32_t kImportDescriptorSize = 20;
// Bounds far above any real image, so a hostile file cannot make us loop long.
constexpr std::uint32_t kMaxSections = 96;
constexpr std::uint32_t kMaxImports = 4096;
constexpr std::uint32_t kMaxExports = 65536;
constexpr std::size_t kMaxNameLength = 256;

struct Section {
  std::uint32_t address = 0;  // RVA
  std::uint32_t size = 0;
  std::uint32_t fileOffset = 0;
};

class Reader {
 public:
  explicit Reader(std::string_view image) : image_(image) {}

  std::optional<std::uint32_t> Unsigned(std::uint64_t offset, int bytes) {
    if (offset > image_.size() || image_.size() - offset < static_cast<std::uint64_t>(bytes)) return std::nullopt;
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(image_[offset + i]);
    return value;
  }

  std::optional<std::string> Name(std::uint64_t offset) {
    if (offset >= image_.size()) return std::nullopt;
    const std::string_view rest = image_.substr(offset, kMaxNameLength + 1);
    const std::size_t end = rest.find('\0');
    if (end == std::string_view::npos || end > kMaxNameLength) return std::nullopt;
    return std::string(rest.substr(0, end));
  }

 private:
  std::string_view image_;
};

std::optional<std::uint64_t> FileOffset(const std::vector<Section>& sections, std::uint32_t rva) {
  for (const Section& section : sections) {
    if (rva >= section.address && rva - section.address < section.size) {
      return std::uint64_t{section.fileOffset} + (rva - section.address);
    }
  }
  return std::nullopt;
}

struct Layout {
  std::vector<Section> sections;
  std::uint32_t directories = 0;  // file offset of the data directories
  std::uint32_t directoryCount = 0;
};

std::optional<Layout> ReadLayout(Reader& reader, std::string& problem) {
  const std::optional<std::uint32_t> mz = reader.Unsigned(0, 2);
  const std::optional<std::uint32_t> pe = mz == 0x5A4D ? reader.Unsigned(kPeOffsetField, 4) : std::nullopt;
  if (!pe || reader.Unsigned(*pe, 4) != 0x00004550) {
    problem = "no PE signature";
    return std::nullopt;
  }
  const std::optional<std::uint32_t> sectionCount = reader.Unsigned(*pe + 6, 2);
  const std::optional<std::uint32_t> optionalSize = reader.Unsigned(*pe + 20, 2);
  const std::uint64_t optional = std::uint64_t{*pe} + kCoffHeaderSize;
  const std::optional<std::uint32_t> magic = reader.Unsigned(optional, 2);
  if (!sectionCount || !optionalSize || !magic || (*magic != kMagicPe32 && *magic != kMagicPe32Plus) ||
      *sectionCount > kMaxSections) {
    problem = "no optional header";
    return std::nullopt;
  }
  Layout layout;
  const std::uint32_t countField = *magic == kMagicPe32 ? 92 : 108;
  const std::optional<std::uint32_t> count = reader.Unsigned(optional + countField, 4);
  layout.directories = static_cast<std::uint32_t>(optional + countField + 4);
  layout.directoryCount = count.value_or(0);
  const std::uint64_t table = optional + *optionalSize;
  for (std::uint32_t i = 0; i < *sectionCount; ++i) {
    const std::uint64_t header = table + std::uint64_t{i} * kSectionHeaderSize;
    const std::optional<std::uint32_t> virtualSize = reader.Unsigned(header + 8, 4);
    const std::optional<std::uint32_t> address = reader.Unsigned(header + 12, 4);
    const std::optional<std::uint32_t> rawSize = reader.Unsigned(header + 16, 4);
    const std::optional<std::uint32_t> rawOffset = reader.Unsigned(header + 20, 4);
    if (!virtualSize || !address || !rawSize || !rawOffset) {
      problem = "the section table is cut short";
      return std::nullopt;
    }
    layout.sections.push_back({*address, std::max(*virtualSize, *rawSize), *rawOffset});
  }
  return layout;
}

// The directory's RVA, or 0 when the image has none.
std::uint32_t DirectoryAddress(Reader& reader, const Layout& layout, std::uint32_t index) {
  if (index >= layout.directoryCount) return 0;
  return reader.Unsigned(layout.directories + 8 * index, 4).value_or(0);
}

bool ReadImports(Reader& reader, const Layout& layout, PeTables& tables) {
  const std::uint32_t directory = DirectoryAddress(reader, layout, kImportDirectory);
  if (directory == 0) return true;
  for (std::uint32_t i = 0; i < kMaxImports; ++i) {
    const std::optional<std::uint64_t> entry = FileOffset(layout.sections, directory + i * kImportDescriptorSize);
    const std::optional<std::uint32_t> nameRva = entry ? reader.Unsigned(*entry + 12, 4) : std::nullopt;
    const std::optional<std::uint32_t> thunks = entry ? reader.Unsigned(*entry + 16, 4) : std::nullopt;
    if (!nameRva || !thunks) break;
    if (*nameRva == 0 && *thunks == 0) return true;  // the table's closing entry
    const std::optional<std::uint64_t> nameOffset = FileOffset(layout.sections, *nameRva);
    const std::optional<std::string> name = nameOffset ? reader.Name(*nameOffset) : std::nullopt;
    if (!name) break;
    tables.imports.push_back(*name);
  }
  tables.problem = "the import table is cut short";
  return false;
}

bool ReadExports(Reader& reader, const Layout& layout, PeTables& tables) {
  const std::uint32_t directory = DirectoryAddress(reader, layout, kExportDirectory);
  if (directory == 0) return true;
  const std::optional<std::uint64_t> offset = FileOffset(layout.sections, directory);
  const std::optional<std::uint32_t> base = offset ? reader.Unsigned(*offset + 16, 4) : std::nullopt;
  const std::optional<std::uint32_t> count = offset ? reader.Unsigned(*offset + 20, 4) : std::nullopt;
  const std::optional<std::uint32_t> functions = offset ? reader.Unsigned(*offset + 28, 4) : std::nullopt;
  const std::optional<std::uint64_t> table = functions ? FileOffset(layout.sections, *functions) : std::nullopt;
  if (!base || !count || *count > kMaxExports || (*count > 0 && !table)) {
    tables.problem = "the export table is cut short";
    return false;
  }
  for (std::uint32_t i = 0; i < *count; ++i) {
    const std::optional<std::uint32_t> address = reader.Unsigned(*table + 4 * std::uint64_t{i}, 4);
    if (!address) {
      tables.problem = "the export table is cut short";
      return false;
    }
    if (*address != 0) tables.exports.push_back(*base + i);
  }
  return true;
}

}  // namespace

PeTables ReadPeTables(std::string_view image) {
  PeTables tables;
  Reader reader(image);
  const std::optional<Layout> layout = ReadLayout(reader, tables.problem);
  if (!layout) return tables;
  tables.valid = ReadImports(reader, *layout, tables) && ReadExports(reader, *layout, tables);
  return tables;
}

}  // namespace tkr
