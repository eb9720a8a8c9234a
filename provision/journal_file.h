// The journal's own file calls, one backend per platform: opened for
// appending without waiting and for regular files only, locked by one run
// at a time, and appended to so that a line is on the disk whole or not at
// all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "config/file_cause.h"
#include "config/file_path.h"

namespace tkr::provision {

// Which file a name stands for, links followed: two names of one file have
// the same identity.
struct FileIdentity {
  std::uint64_t volume = 0;
  std::uint64_t file = 0;
  bool known = false;

  bool operator==(const FileIdentity& other) const {
    return known && other.known && volume == other.volume && file == other.file;
  }
};

// The identity of the file at `path`, without reading it; unknown when
// there is none.
FileIdentity IdentityOf(const FilePath& path);

class JournalFile {
 public:
  JournalFile() = default;
  ~JournalFile();
  JournalFile(const JournalFile&) = delete;
  JournalFile& operator=(const JournalFile&) = delete;

  // Opens `path` for reading and appending, creating it; anything but a
  // regular file is refused (kNotAFile) without waiting on it.
  FileError Open(const FilePath& path);
  // Takes the lock of one writer at once; kInUse when another run holds it,
  // with its process in `holder` where the system tells (else 0).
  FileError Lock(long& holder);
  FileIdentity Identity() const;
  // From the start of the file, piece after piece; `count` 0 at its end.
  FileError Read(std::span<std::uint8_t> buffer, std::size_t& count);
  // Shows that `bytes` more can be written: space reserved where the file
  // system can, without changing the file.
  FileError Reserve(std::size_t bytes);
  // Appends `bytes` and syncs them to the disk; on failure cuts the file
  // back to its former end, so that no part of them stays.
  FileError Append(std::span<const std::uint8_t> bytes);

 private:
  void* handle_ = nullptr;  // the platform's handle; null while closed
  std::uint64_t readAt_ = 0;
};

}  // namespace tkr::provision
