#include "device/dll_search.h"

#include <windows.h>

namespace tkr {

void RestrictDllSearchToSystem() {
  // Looked up, not imported: a Windows 7 without update KB2533623 lacks it,
  // and the program should still start there, with the current folder at
  // least taken off the search.
  using SetDefaultDllDirectoriesFunction = BOOL(WINAPI*)(DWORD);
  const auto setDefault = reinterpret_cast<SetDefaultDllDirectoriesFunction>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories")));
  if (setDefault == nullptr || !setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32)) SetDllDirectoryW(L"");
}

}  // namespace tkr
