#include <random>
#include <string>

#include "config/file_access.h"

namespace tkr {

namespace {

// A fresh name beside the target, so a file of the user's is never the one
// that gets overwritten (or removed after a failure).
FilePath TemporaryBeside(const FilePath& path) {
  std::random_device random;
  FilePath temporary;
  do {
    // Appended piece by piece: GCC 12 misreads "." + std::string as an overlapping copy.
    std::string suffix(".");
    suffix += std::to_string(random());
    suffix += ".part";
    temporary = path;
    temporary.append(suffix.begin(), suffix.end());  // ASCII: each character as it is
  } while (PathExists(temporary));
  return temporary;
}

}  // namespace

FileError ReplaceWholeFile(const FilePath& path, std::span<const std::uint8_t> bytes) {
  const FilePath temporary = TemporaryBeside(path);
  if (const FileError error = WriteWholeFile(temporary, bytes)) return error;
  if (const FileError error = MoveOver(temporary, path)) {
    RemoveFileQuietly(temporary);
    return error;
  }
  return {};
}

}  // namespace tkr
