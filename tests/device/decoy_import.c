/* A stand-in for a planted system DLL (built as version.dll and as
   comctl32.dll): loading it runs DllMain, which leaves a file "<its own
   name>.ran" beside it, so a test outside the process sees that it ran. Its
   exports only satisfy an import table. */
#include <windows.h>

static void Mark(HINSTANCE instance) {
  wchar_t path[MAX_PATH + 8] = {0};
  if (GetModuleFileNameW(instance, path, MAX_PATH) == 0) return;
  lstrcatW(path, L".ran");
  HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  (void)reserved;
  if (reason == DLL_PROCESS_ATTACH) Mark(instance);
  return TRUE;
}

DWORD WINAPI DecoyNothing(void) { return 0; }
