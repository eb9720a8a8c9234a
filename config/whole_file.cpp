/*
 * Collects a file in 64 KiB pieces, testing each against the room left before keeping it; any
 * failure leaves `bytes` empty.
 */
#include "config/whole_file.h"

#include <array>
#include <cstdint>

#include "config/file_access.h"

namespace tkr {
namespace {

FileError TooLargeError() { return {FileCause::kTooLarge, std::make_error_code(std::errc::file_too_large)}; }

}  // namespace

FileError ReadWholeFile(const FilePath& path, std::size_t limit, std::string& bytes) {
  bytes.clear();
  InputFile file;
  if (const FileError error = file.Open(path)) return error;
  std::array<std::uint8_t, 64 * 1024> buffer;
  for (;;) {
    std::size_t count = 0;
    if (const FileError error = file.Read(buffer, count)) {
      bytes.clear();
      return error;
    }
    if (count == 0) return {};
    // The size held never exceeds `limit`, so this subtraction cannot wrap: with limit 10 and 8
    // bytes held, 2 more fit, 3 are refused.
    if (count > limit - bytes.size()) {
      bytes.clear();
      return TooLargeError();
    }
    bytes.append(reinterpret_cast<const char*>(buffer.data()), count);
  }
}

}  // namespace tkr
