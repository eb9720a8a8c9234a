/*
 * Cuts the last component off a Windows path: "C:\app\x.exe" gives "C:\app", "C:\x.exe" gives
 * "C:".
 */
#include "i18n/module_path.h"

namespace tkr {

std::wstring DirectoryOfPath(std::wstring_view path) {
  const std::size_t slash = path.rfind(L'\\');
  if (slash == std::wstring_view::npos || slash == 0) return {};
  return std::wstring(path.substr(0, slash));
}

}  // namespace tkr
