#include "config/file_cause.h"

#include <cerrno>

namespace tkr {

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
    case EDQUOT:
#endif
      return FileCause::kDiskFull;
    default:
      return FileCause::kOther;
  }
}

bool ExceedsPathLimits(const std::filesystem::path& path, std::size_t maxPathLength) {
  if (path.native().size() > maxPathLength) return true;
  for (const std::filesystem::path& name : path) {
    if (name.native().size() > kMaxFileNameLength) return true;
  }
  return false;
}

}  // namespace tkr
