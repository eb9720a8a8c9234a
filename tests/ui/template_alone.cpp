// The yardstick for the program's start-up: shows dialog template 102 of the
// program given on the command line, loaded as a resource-only image, with a
// dialog procedure that does nothing of its own. It carries the program's
// manifest and initialises the same common-control classes, so the time until
// its window shows is what the dialog's controls cost by themselves.
//
//   tkr_template_alone "<path of TKR20 Konfigurator.exe>"
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "ui/resource.h"

namespace {

INT_PTR CALLBACK EmptyDialogProc(HWND dialog, UINT message, WPARAM w, LPARAM) {
  if (message == WM_INITDIALOG) return TRUE;
  // The close box and Escape arrive as IDCANCEL; nothing else ends it.
  if (message == WM_COMMAND && LOWORD(w) == IDCANCEL) {
    ::EndDialog(dialog, 0);
    return TRUE;
  }
  return FALSE;
}

// The one argument, with its quotes taken off; parsed by hand, because the
// shell's parser would bring in a DLL the program does not load at start.
std::wstring ProgramPath(const wchar_t* commandLine) {
  std::wstring path(commandLine);
  if (path.size() >= 2 && path.front() == L'"' && path.back() == L'"') path = path.substr(1, path.size() - 2);
  return path;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int) {
  HMODULE program =
      ::LoadLibraryExW(ProgramPath(commandLine).c_str(), nullptr,
                       LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (program == nullptr) return 3;
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES | ICC_LINK_CLASS};
  ::InitCommonControlsEx(&controls);
  const INT_PTR result =
      ::DialogBoxParamW(program, MAKEINTRESOURCEW(IDD_TKR20KONFIGURATOR_DIALOG), nullptr, EmptyDialogProc, 0);
  ::FreeLibrary(program);
  return result == -1 ? 4 : 0;
}
