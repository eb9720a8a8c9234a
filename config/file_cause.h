// Why a file could not be opened, read or written, in the few kinds a user
// can act on. The platform's file layer decides which kind its error is; the
// window and the console tool word each kind in the user's language.
#pragma once

#include <cstddef>
#include <system_error>

#include "config/file_path.h"

namespace tkr {

// All but kOther are indexed like kStrFileCauses (i18n/string_ids.h).
enum class FileCause {
  kNotFound,      // the file or a folder on its path is not there
  kAccessDenied,  // no permission, read-only, or a folder in the file's place
  kInUse,         // another program holds the file
  kPathTooLong,   // the path or one of its names is longer than allowed
  kDiskFull,      // no space left to write
  kNotAFile,      // a folder, a device, a FIFO or a socket: never read, written or replaced
  kBrokenLink,    // a symbolic link to nothing: a save would not know where the file belongs
  kTooLarge,      // larger than any file of its kind (an endless device, a wrong file); never read whole
  kOther,         // anything else: the system's own text says what
};

// A failure of the file layer: the kind, and the system's code for its text.
struct FileError {
  FileCause cause = FileCause::kOther;
  std::error_code code;

  explicit operator bool() const { return static_cast<bool>(code); }
};

// The kind of a POSIX error number, as the C runtime and std::filesystem
// report it.
FileCause FileCauseOfErrno(int error);

inline constexpr std::size_t kMaxFileNameLength = 255;

// True when one name in `path` is longer than kMaxFileNameLength characters,
// or the whole path longer than `maxPathLength`. Windows reports such a path
// as not found; this tells the user the real cause.
bool ExceedsPathLimits(const FilePath& path, std::size_t maxPathLength);

}  // namespace tkr
