#include <random>
#include <string>

#include "config/file_access.h"

namespace tkr {

namespace {

// Enough fresh names that only a folder filled on purpose runs out of them.
constexpr int kNameAttempts = 100;

// A fresh name beside the target, so a file of the user's is never the one
// that gets overwritten (or removed after a failure).
FilePath TemporaryBeside(const FilePath& path) {
  std::random_device random;
  // Appended piece by piece: GCC 12 misreads "." + std::string as an overlapping copy.
  std::string suffix(".");
  suffix += std::to_string(random());
  suffix += ".part";
  FilePath temporary = path;
  temporary.append(suffix.begin(), suffix.end());  // ASCII: each character as it is
  return temporary;
}

}  // namespace

FileError ReplaceWholeFile(const FilePath& path, std::span<const std::uint8_t> bytes) {
  SaveTarget target;
  if (const FileError error = FindSaveTarget(path, target)) return error;
  FilePath temporary;
  FileError error;
  bool taken = true;
  for (int attempt = 0; taken && attempt < kNameAttempts; ++attempt) {
    temporary = TemporaryBeside(target.path);
    error = WriteTemporary(temporary, target, bytes, taken);
  }
  if (error) return error;
  if ((error = PutInPlace(temporary, target))) RemoveFileQuietly(temporary);
  return error;
}

}  // namespace tkr
