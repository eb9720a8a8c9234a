// POSIX backend of the journal's file: a descriptor, fcntl's record lock
// (it names the holder's process, and NFS carries it to the server), and
// fallocate to show that a line fits before the switch is touched.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "provision/journal_file.h"

namespace tkr::provision {
namespace {

FileError ErrorOf(int code) { return {FileCauseOfErrno(code), std::error_code(code, std::generic_category())}; }
FileError LastError() { return ErrorOf(errno != 0 ? errno : EIO); }

int Descriptor(void* handle) { return static_cast<int>(reinterpret_cast<std::intptr_t>(handle)) - 1; }
void* HandleOf(int file) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(file) + 1); }

FileIdentity IdentityOfStatus(const struct stat& status) {
  return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino), true};
}

}  // namespace

FileIdentity IdentityOf(const FilePath& path) {
  struct stat status;
  if (::stat(path.c_str(), &status) != 0) return {};
  return IdentityOfStatus(status);
}

JournalFile::~JournalFile() {
  if (handle_ != nullptr) ::close(Descriptor(handle_));  // the lock goes with it
}

FileError JournalFile::Open(const FilePath& path) {
  // Looked at before it is opened: a FIFO's open waits for a reader, a
  // device's may act on it.
  struct stat status;
  errno = 0;
  if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
    return {FileCause::kNotAFile, std::error_code(S_ISDIR(status.st_mode) ? EISDIR : EINVAL, std::generic_category())};
  }
  const int file = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (file < 0) return LastError();
  // The name may stand for something else by now.
  if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(file);
    return {FileCause::kNotAFile, std::error_code(EINVAL, std::generic_category())};
  }
  handle_ = HandleOf(file);
  return {};
}

FileError JournalFile::Lock(long& holder) {
  holder = 0;
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;  // the whole file, as long as it grows
  errno = 0;
  if (::fcntl(Descriptor(handle_), F_SETLK, &lock) == 0) return {};
  if (errno != EACCES && errno != EAGAIN) return LastError();
  struct flock other {};
  other.l_type = F_WRLCK;
  other.l_whence = SEEK_SET;
  if (::fcntl(Descriptor(handle_), F_GETLK, &other) == 0 && other.l_type != F_UNLCK && other.l_pid > 0) {
    holder = other.l_pid;
  }
  return {FileCause::kInUse, std::error_code(EAGAIN, std::generic_category())};
}

FileIdentity JournalFile::Identity() const {
  struct stat status;
  if (::fstat(Descriptor(handle_), &status) != 0) return {};
  return IdentityOfStatus(status);
}

FileError JournalFile::Read(std::span<std::uint8_t> buffer, std::size_t& count) {
  while (true) {
    errno = 0;
    const ssize_t read = ::pread(Descriptor(handle_), buffer.data(), buffer.size(), static_cast<off_t>(readAt_));
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) return LastError();
    count = static_cast<std::size_t>(read);
    readAt_ += count;
    return {};
  }
}

FileError JournalFile::Reserve(std::size_t bytes) {
#ifdef __linux__
  struct stat status;
  if (::fstat(Descriptor(handle_), &status) != 0) return LastError();
  errno = 0;
  if (::fallocate(Descriptor(handle_), FALLOC_FL_KEEP_SIZE, status.st_size, static_cast<off_t>(bytes)) == 0) return {};
  // A file system without reservations shows a full disk at the first line.
  if (errno == EOPNOTSUPP || errno == ENOSYS) return {};
  return LastError();
#else
  (void)bytes;
  return {};
#endif
}

FileError JournalFile::Append(std::span<const std::uint8_t> bytes) {
  const int file = Descriptor(handle_);
  struct stat status;
  if (::fstat(file, &status) != 0) return LastError();
  FileError error;
  std::span<const std::uint8_t> rest = bytes;
  while (!rest.empty() && !error) {
    errno = 0;
    const ssize_t written = ::write(file, rest.data(), rest.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      error = LastError();
    } else {
      rest = rest.subspan(static_cast<std::size_t>(written));
    }
  }
  if (!error && ::fsync(file) != 0) error = LastError();
  // A part of a line would read as a power loss later: none stays.
  if (error && ::ftruncate(file, status.st_size) == 0) (void)::fsync(file);
  return error;
}

}  // namespace tkr::provision
