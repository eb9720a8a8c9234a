// POSIX backend of the file layer: file descriptors, errno for the cause.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "config/file_access.h"

namespace tkr {

namespace {

FileError ErrorOf(int code) { return {FileCauseOfErrno(code), std::error_code(code, std::generic_category())}; }

// errno of the failed call; an error that set none still counts as one.
FileError LastError() { return ErrorOf(errno != 0 ? errno : EIO); }

FileError NotAFile(const struct stat& status) {
  return {FileCause::kNotAFile, std::error_code(S_ISDIR(status.st_mode) ? EISDIR : EINVAL, std::generic_category())};
}

std::FILE* AsFile(void* handle) { return static_cast<std::FILE*>(handle); }

bool WriteAll(int file, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(file, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return true;
}

// The replaced file's owner, group and mode onto the temporary one, in that
// order: a change of owner clears the set-user-ID bits. An owner the user may
// not give away stays the user's, with the group kept if the user is in it.
void KeepPermissions(int file, const FilePath& original) {
  struct stat status;
  if (::stat(original.c_str(), &status) != 0) return;
  if (::fchown(file, status.st_uid, status.st_gid) != 0) (void)::fchown(file, static_cast<uid_t>(-1), status.st_gid);
  (void)::fchmod(file, status.st_mode & 07777);
}

// The rename is on the disk only once its folder is. Some file systems
// cannot sync a folder; the file is in its place by then, so that is no
// failure of the save.
void SyncFolderOf(const FilePath& path) {
  const std::size_t slash = path.rfind('/');
  const FilePath folder = slash == FilePath::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const int file = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (file < 0) return;
  (void)::fsync(file);
  ::close(file);
}

// A new file never goes over a name that turned up since it was looked at
// (where the file system can tell); a replacement goes over the old file.
int Rename(const FilePath& from, const FilePath& to, bool replace) {
#ifdef RENAME_NOREPLACE
  if (!replace) {
    const int result = ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
    if (result == 0 || (errno != EINVAL && errno != ENOSYS)) return result;
  }
#endif
  return ::rename(from.c_str(), to.c_str());
}

}  // namespace

InputFile::~InputFile() {
  if (handle_ != nullptr) std::fclose(AsFile(handle_));
}

FileError InputFile::Open(const FilePath& path) {
  // Looked at before it is opened: opening a device can act on it, and a
  // FIFO's open waits for a writer.
  struct stat status;
  errno = 0;
  if (::stat(path.c_str(), &status) != 0) return LastError();
  if (!S_ISREG(status.st_mode)) return NotAFile(status);
  // The name may stand for something else by now: opened without waiting,
  // and what was opened is looked at again.
  const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (file < 0) return LastError();
  FileError error;
  if (::fstat(file, &status) != 0) {
    error = LastError();
  } else if (!S_ISREG(status.st_mode)) {
    error = NotAFile(status);
  } else if ((handle_ = ::fdopen(file, "rb")) == nullptr) {
    error = LastError();
  }
  if (error) ::close(file);
  return error;
}

FileError InputFile::Read(std::span<std::uint8_t> buffer, std::size_t& count) {
  errno = 0;
  count = std::fread(buffer.data(), 1, buffer.size(), AsFile(handle_));
  return std::ferror(AsFile(handle_)) ? LastError() : FileError{};
}

FileError FindSaveTarget(const FilePath& path, SaveTarget& target) {
  struct stat status;
  errno = 0;
  if (::lstat(path.c_str(), &status) != 0) {
    if (errno != ENOENT) return LastError();
    // A new file; a missing folder on the way shows when it is created.
    target = {path, false};
    return {};
  }
  target = {path, true};
  if (S_ISLNK(status.st_mode)) {
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
    if (resolved == nullptr) {
      return errno == ENOENT ? FileError{FileCause::kBrokenLink, std::error_code(ENOENT, std::generic_category())}
                             : LastError();
    }
    target.path = resolved.get();
    if (::stat(target.path.c_str(), &status) != 0) return LastError();
  }
  if (!S_ISREG(status.st_mode)) return NotAFile(status);
  // The directory's permission would let a rename replace a read-only file;
  // the save does only what writing the file itself is allowed.
  if (::faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0) return LastError();
  return {};
}

FileError WriteTemporary(const FilePath& temporary, const SaveTarget& target, std::span<const std::uint8_t> bytes,
                         bool& taken) {
  // A replacement is readable by no one else until it has the old file's
  // permissions. A new file gets what the umask (and a folder's default ACL)
  // gives any new file.
  const mode_t mode = target.exists ? 0600 : 0666;
  errno = 0;
  const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  taken = file < 0 && errno == EEXIST;
  if (file < 0) return LastError();
  FileError error;
  if (!WriteAll(file, bytes)) error = LastError();
  if (!error && target.exists) KeepPermissions(file, target.path);
  // Data on the disk before a rename makes it visible under the real name.
  if (!error && ::fsync(file) != 0) error = LastError();
  if (::close(file) != 0 && !error) error = LastError();
  if (error) RemoveFileQuietly(temporary);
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

FileError PutInPlace(const FilePath& temporary, const SaveTarget& target) {
  errno = 0;
  if (Rename(temporary, target.path, target.exists) != 0) return LastError();
  SyncFolderOf(target.path);
  return {};
}

void RemoveFileQuietly(const FilePath& path) { (void)::unlink(path.c_str()); }

}  // namespace tkr
