// Windows backend of the file layer: the Win32 file calls. Their error codes
// tell "in use" apart from "access denied" (the C runtime reports both as
// EACCES), and the system has a message text for each in every language.
#include <windows.h>

#include <string>

#include "config/device_name.h"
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
    case ERROR_UNABLE_TO_REMOVE_REPLACED:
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

FileError NotAFile() { return {FileCause::kNotAFile, std::error_code(ERROR_BAD_FILE_TYPE, std::system_category())}; }

// The file a reparse point (a symbolic link or a junction) leads to.
FileError FollowLink(const FilePath& path, FilePath& target) {
  HANDLE file = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    FileError error = PathError(path);
    if (error.cause == FileCause::kNotFound) error.cause = FileCause::kBrokenLink;
    return error;
  }
  std::wstring buffer(32768, L'\0');
  const DWORD length = GetFinalPathNameByHandleW(file, buffer.data(), static_cast<DWORD>(buffer.size()), 0);
  FileError error;
  if (length == 0 || length >= buffer.size()) error = LastError();
  CloseHandle(file);
  if (!error) target.assign(buffer.data(), length);
  return error;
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
  // A device name opens the device, and a folder is not for reading: both
  // refused before anything is opened.
  if (NamesWindowsDevice(path)) return NotAFile();
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return PathError(path);
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return NotAFile();
  // Others may keep reading and writing it, as with the C runtime's "rb".
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE) return PathError(path);
  // A pipe or a console under some other name.
  if (GetFileType(file) != FILE_TYPE_DISK) {
    CloseHandle(file);
    return NotAFile();
  }
  handle_ = file;
  return {};
}

FileError InputFile::Read(std::span<std::uint8_t> buffer, std::size_t& count) {
  DWORD read = 0;
  const BOOL ok = ReadFile(handle_, buffer.data(), static_cast<DWORD>(buffer.size()), &read, nullptr);
  count = ok ? read : 0;
  return ok ? FileError{} : LastError();
}

FileError FindSaveTarget(const FilePath& path, SaveTarget& target) {
  if (NamesWindowsDevice(path)) return NotAFile();
  target = {path, false};
  DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    // A new file; a missing folder on the way shows when it is created.
    const FileError error = PathError(path);
    return error.cause == FileCause::kNotFound ? FileError{} : error;
  }
  target.exists = true;
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
    if (const FileError error = FollowLink(path, target.path)) return error;
    attributes = GetFileAttributesW(target.path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return PathError(target.path);
  }
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return NotAFile();
  if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    return {FileCause::kAccessDenied, std::error_code(ERROR_ACCESS_DENIED, std::system_category())};
  }
  return {};
}

FileError WriteTemporary(const FilePath& temporary, const SaveTarget& target, std::span<const std::uint8_t> bytes,
                         bool& taken) {
  // The folder's inherited security, as for any new file; a replaced file's
  // own comes back with ReplaceFileW.
  HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD code = GetLastError();
    taken = code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS;
    SetLastError(code);
    return PathError(temporary);
  }
  taken = false;
  FileError error;
  // Data on the disk before a rename makes it visible under the real name.
  if (!WriteAll(file, bytes) || !FlushFileBuffers(file)) error = LastError();
  if (!CloseHandle(file) && !error) error = LastError();
  if (error) {
    RemoveFileQuietly(temporary);
    return error;
  }
  // ReplaceFileW carries these over on Windows; set here too, so a system
  // that only renames (Wine) keeps them as well.
  constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                          FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
  const DWORD attributes = target.exists ? GetFileAttributesW(target.path.c_str()) : INVALID_FILE_ATTRIBUTES;
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & kKept) != 0) {
    SetFileAttributesW(temporary.c_str(), attributes & kKept);
  }
  return {};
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

FileError PutInPlace(const FilePath& temporary, const SaveTarget& target) {
  const wchar_t* to = target.path.c_str();
  if (target.exists) {
    // Keeps the replaced file's attributes, security descriptor and streams.
    if (ReplaceFileW(to, temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) return {};
    // The old file is gone already and the new one still has its temporary
    // name: it can only go forward.
    if (GetLastError() == ERROR_UNABLE_TO_MOVE_REPLACEMENT &&
        MoveFileExW(temporary.c_str(), to, MOVEFILE_WRITE_THROUGH)) {
      return {};
    }
  } else if (MoveFileExW(temporary.c_str(), to, MOVEFILE_WRITE_THROUGH)) {
    return {};
  }
  FileError error = PathError(target.path);
  if (error.cause == FileCause::kAccessDenied && HeldOpenByAnother(target.path)) {
    return {FileCause::kInUse, std::error_code(ERROR_SHARING_VIOLATION, std::system_category())};
  }
  return error;
}

void RemoveFileQuietly(const FilePath& path) { DeleteFileW(path.c_str()); }

}  // namespace tkr
