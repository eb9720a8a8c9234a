// A library whose entry point leaves a trace, to show that a lookup never runs it.
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  (void)instance;
  (void)reserved;
  if (reason == DLL_PROCESS_ATTACH) SetEnvironmentVariableW(L"TKR_I18N_ENTRY_RAN", L"1");
  return TRUE;
}
