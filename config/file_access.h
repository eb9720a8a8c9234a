// The few file operations the .tkr commands need. Each platform has its own
// backend over its own calls, so a failure keeps the system's error code and
// the backend says which kind of cause it is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "config/file_cause.h"
#include "config/file_path.h"

namespace tkr {

// A file opened for reading; closed with the object.
class InputFile {
 public:
  InputFile() = default;
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  FileError Open(const FilePath& path);
  // Fills the front of `buffer`; `count` is 0 at the end of the file.
  FileError Read(std::span<std::uint8_t> buffer, std::size_t& count);

 private:
  void* handle_ = nullptr;  // the platform's handle; null while closed
};

// Creates `path`, or truncates it, and writes `bytes` through to the disk. A
// file it created is removed again when a later step fails.
FileError WriteWholeFile(const FilePath& path, std::span<const std::uint8_t> bytes);

// Appends `bytes` to `path`, creating it, and returns once they are on the
// disk: what a journal needs so that each line survives a crash.
FileError AppendDurably(const FilePath& path, std::span<const std::uint8_t> bytes);

// Puts the file `from` in place of `to`, replacing a file of that name.
FileError MoveOver(const FilePath& from, const FilePath& to);

// True when a file or folder of that name is there.
bool PathExists(const FilePath& path);

// Removes a file if it can; for clean-up after a failure that is already reported.
void RemoveFileQuietly(const FilePath& path);

// Saves `bytes` as `path` through a fresh temporary file beside it, put in
// its place only once complete: on failure a file already at `path` is left
// as it was and no temporary file remains. Platform-free, over the above.
FileError ReplaceWholeFile(const FilePath& path, std::span<const std::uint8_t> bytes);

}  // namespace tkr
