// Windows backend of the file layer: the Win32 file calls. Their error codes
// tell "in use" apart from "access denied" (the C runtime reports both as
// EACCES), and the system has a message text for each in every language.
#include <windows.h>

#include "config/file_access.h"

namespace tkr {

namespace {

FileCause CauseOf(DWORD code) {
  switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
      return FileCause::kNotFound;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
      return FileCause::kAccessDenied;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
      return FileCause::kInUse;
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_BUFFER_OVERFLOW:
      return FileCause::kPathTooLong;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return FileCause::kDiskFull;
    default:
      return FileCause::kOther;
  }
}

// The error of the call that just failed; one that set none still counts.
FileError LastError() {
  DWORD code = GetLastError();
  if (code == ERROR_SUCCESS) code = ERROR_GEN_FAILURE;
  return {CauseOf(code), std::error_code(static_cast<int>(code), std::system_category())};
}

// The failure of a call on `path`. Windows reports a path it cannot take
// because of its length as not found.
FileError PathError(const FilePath& path) {
  FileError error = LastError();
  if (error.cause == FileCause::kNotFound && ExceedsPathLimits(path, MAX_PATH - 1)) {
    error.cause = FileCause::kPathTooLong;
  }
  return error;
}

// Replacing a file that another program holds open fails as "access denied";
// only an attempt to open it for deletion tells that the file is in use.
bool HeldOpenByAnother(const FilePath& path) {
  HANDLE file = CreateFileW(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_SHARING_VIOLATION;
  CloseHandle(file);
  return false;
}

bool WriteAll(HANDLE file, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr)) return false;
    bytes = bytes.subspan(written);
  }
  return true;
}

}  // namespace

InputFile::~InputFile() {
  if (handle_ != nullptr) CloseHandle(handle_);
}

FileError InputFile::Open(const FilePath& path) {
  // Others may keep reading and writing it, as with the C runtime's "rb".
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE) return PathError(path);
  handle_ = file;
  return {};
}

FileError InputFile::Read(std::span<std::uint8_t> buffer, std::size_t& count) {
  DWORD read = 0;
  const BOOL ok = ReadFile(handle_, buffer.data(), static_cast<DWORD>(buffer.size()), &read, nullptr);
  count = ok ? read : 0;
  return ok ? FileError{} : LastError();
}

FileError WriteWholeFile(const FilePath& path, std::span<const std::uint8_t> bytes) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return PathError(path);
  FileError error;
  // Data on the disk before a rename makes it visible under the real name.
  if (!WriteAll(file, bytes) || !FlushFileBuffers(file)) error = LastError();
  if (!CloseHandle(file) && !error) error = LastError();
  if (error) RemoveFileQuietly(path);
  return error;
}

FileError AppendDurably(const FilePath& path, std::span<const std::uint8_t> bytes) {
  HANDLE file = CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return PathError(path);
  FileError error;
  if (!WriteAll(file, bytes) || !FlushFileBuffers(file)) error = LastError();
  if (!CloseHandle(file) && !error) error = LastError();
  return error;
}

FileError MoveOver(const FilePath& from, const FilePath& to) {
  if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return {};
  FileError error = PathError(to);
  if (error.cause == FileCause::kAccessDenied && HeldOpenByAnother(to)) {
    return {FileCause::kInUse, std::error_code(ERROR_SHARING_VIOLATION, std::system_category())};
  }
  return error;
}

bool PathExists(const FilePath& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

void RemoveFileQuietly(const FilePath& path) { DeleteFileW(path.c_str()); }

}  // namespace tkr
