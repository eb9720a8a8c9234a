/* A stand-in for a planted dwmapi.dll: loading it runs DllMain, which leaves
   a mark in the process's environment for the probe to find. */
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  (void)instance;
  (void)reserved;
  if (reason == DLL_PROCESS_ATTACH) SetEnvironmentVariableW(L"TKR_DECOY_RAN", L"1");
  return TRUE;
}
