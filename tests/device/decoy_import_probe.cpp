// Imports version.dll and comctl32.dll at load time, as the programs did
// before they delay-loaded them: beside the decoys, with native DLLs
// preferred, the decoys run, which shows the decoy test can see a planted DLL.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>

int main() {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(L"kernel32.dll", &ignored);
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
  const BOOL initialised = InitCommonControlsEx(&controls);
  std::printf("version size %lu, common controls %d\n", static_cast<unsigned long>(size), initialised);
  return 0;
}
