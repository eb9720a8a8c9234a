// Feeds arbitrary bytes to the .tkr reader and checks what must hold for
// every file: a refused file changes nothing, reading in pieces is the same as
// reading at once, and whatever was read saves and re-reads unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> file(data, size);
  const tkr::ConfigBlock current = Pattern(size > 0 ? data[0] : 0);
  const tkr::TkrParseResult whole = tkr::ParseTkrFile(file, current);

  if (!whole.accepted) {
    Check(whole.block == current);
    Check(whole.badLine >= 2);
  }

  // Split at an input-dependent point, odd ones included.
  const std::size_t split = size > 1 ? data[size - 1] % size : 0;
  tkr::TkrReader reader(current);
  reader.Feed(file.first(split));
  reader.Feed(file.subspan(split));
  const tkr::TkrParseResult pieces = reader.Finish();
  Check(pieces.accepted == whole.accepted && pieces.block == whole.block && pieces.badLine == whole.badLine);

  if (whole.accepted) {
    const auto saved = tkr::FormatTkrFile(whole.block);
    Check(saved.size() == tkr::kTkrFileSize);
    const tkr::TkrParseResult again = tkr::ParseTkrFile(saved, Pattern(0x5A));
    Check(again.accepted && again.block == whole.block);
  }
  return 0;
}
