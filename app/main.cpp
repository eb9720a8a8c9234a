// Entry point: the DLL search narrowed first, then everything happens in the
// application object.
#include <windows.h>

#include "device/dll_search.h"
#include "platform/app.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  tkr::RestrictDllSearchToSystem();
  return tkr::win::RunApplication();
}
