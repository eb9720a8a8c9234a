// POSIX backend of the file layer: the C runtime, errno for the cause.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "config/file_access.h"

namespace tkr {

namespace {

// errno of the failed call; an error that set none still counts as one.
FileError LastError() {
  const int code = errno != 0 ? errno : EIO;
  return {FileCauseOfErrno(code), std::error_code(code, std::generic_category())};
}

std::FILE* AsFile(void* handle) { return static_cast<std::FILE*>(handle); }

}  // namespace

InputFile::~InputFile() {
  if (handle_ != nullptr) std::fclose(AsFile(handle_));
}

FileError InputFile::Open(const FilePath& path) {
  errno = 0;
  handle_ = std::fopen(path.c_str(), "rb");
  return handle_ != nullptr ? FileError{} : LastError();
}

FileError InputFile::Read(std::span<std::uint8_t> buffer, std::size_t& count) {
  errno = 0;
  count = std::fread(buffer.data(), 1, buffer.size(), AsFile(handle_));
  return std::ferror(AsFile(handle_)) ? LastError() : FileError{};
}

FileError WriteWholeFile(const FilePath& path, std::span<const std::uint8_t> bytes) {
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return LastError();
  FileError error;
  // Data on the disk before a rename makes it visible under the real name.
  if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fflush(file) != 0 ||
      fsync(fileno(file)) != 0) {
    error = LastError();
  }
  if (std::fclose(file) != 0 && !error) error = LastError();
  if (error) RemoveFileQuietly(path);
  return error;
}

FileError AppendDurably(const FilePath& path, std::span<const std::uint8_t> bytes) {
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "ab");
  if (file == nullptr) return LastError();
  FileError error;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fflush(file) != 0 ||
      fsync(fileno(file)) != 0) {
    error = LastError();
  }
  if (std::fclose(file) != 0 && !error) error = LastError();
  return error;
}

FileError MoveOver(const FilePath& from, const FilePath& to) {
  std::error_code code;
  std::filesystem::rename(from, to, code);
  if (!code) return {};
  return {FileCauseOfErrno(code.value()), code};
}

bool PathExists(const FilePath& path) {
  struct stat status;
  return ::stat(path.c_str(), &status) == 0;
}

void RemoveFileQuietly(const FilePath& path) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

}  // namespace tkr
