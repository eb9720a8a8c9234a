/*
 * Sorts errno values into causes a user can act on, and detects over-long paths by counting alone,
 * without asking the file system.
 */
#include "config/file_cause.h"

#include <cerrno>

namespace tkr {

namespace {

// Where one name of a path ends and the next begins.
constexpr bool IsSeparator(FilePath::value_type unit) {
#ifdef _WIN32
  return unit == L'\\' || unit == L'/';
#else
  return unit == '/';
#endif
}

}  // namespace

FileCause FileCauseOfErrno(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return FileCause::kNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return FileCause::kAccessDenied;
    case EBUSY:
    case ETXTBSY:
      return FileCause::kInUse;
    case ENAMETOOLONG:
      return FileCause::kPathTooLong;
    case ENOSPC:
#ifdef EDQUOT
    // Not every platform defines this one; a used-up quota counts as a full disk.
    case EDQUOT:
#endif
      return FileCause::kDiskFull;
    default:
      return FileCause::kOther;
  }
}

bool ExceedsPathLimits(const FilePath& path, std::size_t maxPathLength) {
  if (path.size() > maxPathLength) return true;
  std::size_t nameLength = 0;
  for (const FilePath::value_type unit : path) {
    // Each separator restarts the count, so a name of 255 units passes and one of 256 fails. Units
    // are bytes outside Windows, so a UTF-8 umlaut counts twice.
    nameLength = IsSeparator(unit) ? 0 : nameLength + 1;
    if (nameLength > kMaxFileNameLength) return true;
  }
  return false;
}

}  // namespace tkr
