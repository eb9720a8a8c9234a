// Windows backend of the journal's file: LockFileEx on a byte far beyond the
// end, so that the lock keeps a second writer out while readers (plan check,
// report) still read every line; the allocation size to show that a line
// fits before the switch is touched.
#include <windows.h>

#include <string>

#include "config/device_name.h"
#include "provision/journal_file.h"

namespace tkr::provision {
namespace {

// Windows has no byte-range lock that stays clear of the file's data but one
// beyond it: the last byte a file could have.
constexpr DWORD kLockOffsetHigh = 0x7FFFFFFF;
constexpr DWORD kLockOffsetLow = 0xFFFFFFFE;

FileError ErrorOf(DWORD code) {
  FileCause cause = FileCause::kOther;
  switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_BAD_NETPATH:
      cause = FileCause::kNotFound;
      break;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
      cause = FileCause::kAccessDenied;
      break;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      cause = FileCause::kInUse;
      break;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      cause = FileCause::kDiskFull;
      break;
    default:
      break;
  }
  return {cause, std::error_code(static_cast<int>(code), std::system_category())};
}

FileError LastError() {
  const DWORD code = GetLastError();
  return ErrorOf(code == ERROR_SUCCESS ? ERROR_GEN_FAILURE : code);
}

FileError NotAFile() { return {FileCause::kNotAFile, std::error_code(ERROR_INVALID_FUNCTION, std::system_category())}; }

FileIdentity IdentityOfHandle(HANDLE file) {
  BY_HANDLE_FILE_INFORMATION information;
  if (!GetFileInformationByHandle(file, &information)) return {};
  return {information.dwVolumeSerialNumber,
          (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow, true};
}

OVERLAPPED LockPlace() {
  OVERLAPPED place{};
  place.Offset = kLockOffsetLow;
  place.OffsetHigh = kLockOffsetHigh;
  return place;
}

bool SetEnd(HANDLE file, std::uint64_t size) {
  LARGE_INTEGER position;
  position.QuadPart = static_cast<LONGLONG>(size);
  return SetFilePointerEx(file, position, nullptr, FILE_BEGIN) && SetEndOfFile(file);
}

}  // namespace

FileIdentity IdentityOf(const FilePath& path) {
  if (NamesWindowsDevice(path)) return {};
  HANDLE file = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  const FileIdentity identity = IdentityOfHandle(file);
  CloseHandle(file);
  return identity;
}

JournalFile::~JournalFile() {
  if (handle_ != nullptr) CloseHandle(handle_);  // the lock goes with it
}

FileError JournalFile::Open(const FilePath& path) {
  if (NamesWindowsDevice(path)) return NotAFile();
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return NotAFile();
  // Others may read it (and open it to write, which the lock then refuses).
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return LastError();
  if (GetFileType(file) != FILE_TYPE_DISK) {
    CloseHandle(file);
    return NotAFile();
  }
  handle_ = file;
  return {};
}

FileError JournalFile::Lock(long& holder) {
  holder = 0;  // Windows does not say who holds a lock
  OVERLAPPED place = LockPlace();
  if (LockFileEx(handle_, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &place)) return {};
  FileError error = LastError();
  if (GetLastError() == ERROR_LOCK_VIOLATION || GetLastError() == ERROR_IO_PENDING) error.cause = FileCause::kInUse;
  return error;
}

FileIdentity JournalFile::Identity() const { return IdentityOfHandle(handle_); }

FileError JournalFile::Read(std::span<std::uint8_t> buffer, std::size_t& count) {
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(readAt_);
  at.OffsetHigh = static_cast<DWORD>(readAt_ >> 32);
  DWORD read = 0;
  count = 0;
  if (!ReadFile(handle_, buffer.data(), static_cast<DWORD>(buffer.size()), &read, &at)) {
    if (GetLastError() == ERROR_HANDLE_EOF) return {};
    return LastError();
  }
  count = read;
  readAt_ += read;
  return {};
}

FileError JournalFile::Reserve(std::size_t bytes) {
  LARGE_INTEGER size;
  if (!GetFileSizeEx(handle_, &size)) return LastError();
  FILE_ALLOCATION_INFO allocation;
  allocation.AllocationSize.QuadPart = size.QuadPart + static_cast<LONGLONG>(bytes);
  if (SetFileInformationByHandle(handle_, FileAllocationInfo, &allocation, sizeof allocation)) return {};
  // Only a full disk counts: a file system without reservations says so at the first line.
  const FileError error = LastError();
  return error.cause == FileCause::kDiskFull ? error : FileError{};
}

FileError JournalFile::Append(std::span<const std::uint8_t> bytes) {
  LARGE_INTEGER size;
  if (!GetFileSizeEx(handle_, &size)) return LastError();
  LARGE_INTEGER end{};
  if (!SetFilePointerEx(handle_, end, nullptr, FILE_END)) return LastError();
  FileError error;
  std::span<const std::uint8_t> rest = bytes;
  while (!rest.empty() && !error) {
    DWORD written = 0;
    if (!WriteFile(handle_, rest.data(), static_cast<DWORD>(rest.size()), &written, nullptr) || written == 0) {
      error = LastError();
    } else {
      rest = rest.subspan(written);
    }
  }
  if (!error && !FlushFileBuffers(handle_)) error = LastError();
  // A part of a line would read as a power loss later: none stays.
  if (error && SetEnd(handle_, static_cast<std::uint64_t>(size.QuadPart))) FlushFileBuffers(handle_);
  return error;
}

}  // namespace tkr::provision
