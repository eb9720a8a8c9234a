#include "config/output_file.h"

#include <cerrno>
#include <cstdio>

namespace tkr {
namespace {

std::FILE* AsFile(void* file) { return static_cast<std::FILE*>(file); }

// errno of the failed call; a failure that set none still counts as one.
FileError LastError() {
  const int code = errno != 0 ? errno : EIO;
  return {FileCauseOfErrno(code), std::error_code(code, std::generic_category())};
}

}  // namespace

OutputFile::~OutputFile() {
  if (file_ != nullptr) std::fclose(AsFile(file_));
}

FileError OutputFile::Open(const FilePath& path) {
  SaveTarget target;
  if (const FileError error = FindSaveTarget(path, target)) return error;
  errno = 0;
#ifdef _WIN32
  file_ = ::_wfopen(target.path.c_str(), L"wb");
#else
  file_ = std::fopen(target.path.c_str(), "wb");
#endif
  return file_ != nullptr ? FileError{} : LastError();
}

FileError OutputFile::Write(std::string_view text) {
  if (file_ == nullptr) return {FileCause::kOther, std::error_code(EBADF, std::generic_category())};
  errno = 0;
  const bool written = std::fwrite(text.data(), 1, text.size(), AsFile(file_)) == text.size();
  if (!written || std::fflush(AsFile(file_)) != 0) return LastError();
  return {};
}

}  // namespace tkr
