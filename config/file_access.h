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

  // Opens a regular file only: a folder, a device, a FIFO or a socket is
  // refused (kNotAFile) at once, without waiting and without reading it.
  FileError Open(const FilePath& path);
  // Fills the front of `buffer`; `count` is 0 at the end of the file.
  FileError Read(std::span<std::uint8_t> buffer, std::size_t& count);

 private:
  void* handle_ = nullptr;  // the platform's handle; null while closed
};

// The file a save puts its bytes in: the name given, or the file a symbolic
// link of that name leads to (the link stays, as editors keep it).
struct SaveTarget {
  FilePath path;
  bool exists = false;  // false: a new file of that name is made
};

// Appends `bytes` to `path`, creating it, and returns once they are on the
// disk: what a journal needs so that each line survives a crash.
FileError AppendDurably(const FilePath& path, std::span<const std::uint8_t> bytes);

// Finds where a save of `path` goes without opening anything there. Refuses
// a link to nothing (kBrokenLink), anything but a regular file (kNotAFile:
// nothing may be renamed over a device), and a file the user may not write.
FileError FindSaveTarget(const FilePath& path, SaveTarget& target);

// Creates `temporary` exclusively, never through a link nor over anything of
// that name (then `taken` is set and nothing is touched), writes `bytes`
// through to the disk and gives it the permissions the target keeps. Removed
// again when a step fails.
FileError WriteTemporary(const FilePath& temporary, const SaveTarget& target, std::span<const std::uint8_t> bytes,
                         bool& taken);

// Puts the complete `temporary` in place of the target, durably.
FileError PutInPlace(const FilePath& temporary, const SaveTarget& target);

// Removes a file if it can; for clean-up after a failure that is already reported.
void RemoveFileQuietly(const FilePath& path);

// Saves `bytes` as `path` through a fresh temporary file beside the target,
// put in its place only once complete: on failure a file already there is
// left as it was and no temporary file remains. A replaced file keeps its
// permissions; a file with more than one link is replaced under this name
// only, the other names keep the old content. Platform-free, over the above.
FileError ReplaceWholeFile(const FilePath& path, std::span<const std::uint8_t> bytes);

}  // namespace tkr
