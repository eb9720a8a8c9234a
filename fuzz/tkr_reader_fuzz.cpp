// Feeds arbitrary bytes, up to 1 MiB, to the whole .tkr reading path: from a
// file on disk through encoding detection, decoding and the line rules. Checks
// what must hold for every file:
// - opening the file gives what reading its bytes gives, and a refused file
//   changes nothing;
// - reading in pieces is the same as reading at once;
// - the decoded text, written as UTF-16LE, reads the same: both encodings
//   follow one set of line rules;
// - whatever was read saves and re-reads unchanged.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "config/tkr_file.h"
#include "config/tkr_format.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

tkr::ConfigBlock Pattern(std::uint8_t seed) {
  tkr::ConfigBlock block{};
  for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::uint8_t>(seed + i * 37);
  return block;
}

bool Same(const tkr::TkrParseResult& a, const tkr::TkrParseResult& b) {
  return a.accepted == b.accepted && a.block == b.block && a.refusal == b.refusal && a.badLine == b.badLine;
}

// One file per process, in memory where the system offers it, removed at exit.
std::filesystem::path ScratchFolder() {
  std::error_code ignored;
  return std::filesystem::is_directory("/dev/shm", ignored) ? "/dev/shm" : std::filesystem::temp_directory_path();
}

struct Scratch {
  std::filesystem::path path = ScratchFolder() / ("fuzz-tkr-" + std::to_string(getpid()) + ".tkr");
  ~Scratch() {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }
};

const std::filesystem::path& ScratchFile() {
  static const Scratch scratch;
  return scratch.path;
}

// The file read through LoadTkrFile, as a parse result.
tkr::TkrParseResult LoadFromDisk(std::span<const std::uint8_t> bytes, const tkr::ConfigBlock& current) {
  {
    std::ofstream out(ScratchFile(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  tkr::TkrParseResult result;
  result.block = current;
  const tkr::TkrFileResult loaded = tkr::LoadTkrFile(ScratchFile(), result.block);
  Check(loaded.status == tkr::TkrFileStatus::kOk || loaded.status == tkr::TkrFileStatus::kRefusedContent);
  result.accepted = loaded.ok();
  result.refusal = loaded.refusal;
  result.badLine = loaded.badLine;
  return result;
}

// The code units the reader sees, as UTF-16LE with exactly one leading mark,
// so the copy is read as UTF-16 and its mark skipped like the original's.
std::vector<std::uint8_t> AsUtf16(std::span<const std::uint8_t> bytes) {
  std::u16string units;
  tkr::TkrTextDecoder decoder;
  const auto emit = [&units](char16_t unit) { units += unit; };
  for (std::uint8_t byte : bytes) decoder.Take(byte, emit);
  decoder.Finish(emit);
  if (units.empty() || units.front() != 0xFEFF) units.insert(units.begin(), 0xFEFF);
  std::vector<std::uint8_t> out;
  for (char16_t unit : units) out.insert(out.end(), {static_cast<std::uint8_t>(unit), static_cast<std::uint8_t>(unit >> 8)});
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> file(data, size);
  const tkr::ConfigBlock current = Pattern(size > 0 ? data[0] : 0);
  const tkr::TkrParseResult whole = tkr::ParseTkrFile(file, current);

  if (!whole.accepted) {
    Check(whole.block == current);
    Check(whole.refusal != tkr::TkrRefusal::kNone);
    Check(whole.badLine >= (whole.refusal == tkr::TkrRefusal::kNoSecondValue ? 2u : 1u));
  }
  Check(Same(LoadFromDisk(file, current), whole));

  // Split at an input-dependent point, odd ones included.
  const std::size_t split = size > 1 ? data[size - 1] % size : 0;
  tkr::TkrReader reader(current);
  reader.Feed(file.first(split));
  reader.Feed(file.subspan(split));
  Check(Same(reader.Finish(), whole));

  Check(Same(tkr::ParseTkrFile(AsUtf16(file), current), whole));

  if (whole.accepted) {
    const auto saved = tkr::FormatTkrFile(whole.block);
    Check(saved.size() == tkr::kTkrFileSize);
    const tkr::TkrParseResult again = tkr::ParseTkrFile(saved, Pattern(0x5A));
    Check(again.accepted && again.block == whole.block);
  }
  return 0;
}
