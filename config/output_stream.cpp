#include "config/output_stream.h"

#include <cerrno>
#include <filesystem>
#include <fstream>

namespace tkr {

FileError OpenOutputStream(const FilePath& path, std::unique_ptr<std::ostream>& out) {
  SaveTarget target;
  if (const FileError error = FindSaveTarget(path, target)) return error;
  errno = 0;
  auto file = std::make_unique<std::ofstream>(std::filesystem::path(target.path), std::ios::binary | std::ios::trunc);
  if (!*file) {
    const int code = errno != 0 ? errno : EIO;
    return FileError{FileCauseOfErrno(code), std::error_code(code, std::generic_category())};
  }
  out = std::move(file);
  return {};
}

}  // namespace tkr
