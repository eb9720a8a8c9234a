// File paths given to the simulator by scripts running on a Linux host.
#pragma once

#include <string>

namespace tkr::sim {

// Under Wine an absolute Unix path ("/work/x") lies on drive Z:; a Windows
// build makes it "Z:/work/x" so it does not depend on the current drive.
// Everywhere else the path is returned as it is.
inline std::string HostPath(const std::string& path) {
#ifdef _WIN32
  if (path.size() > 1 && path[0] == '/' && path[1] != '/') return "Z:" + path;
#endif
  return path;
}

}  // namespace tkr::sim
