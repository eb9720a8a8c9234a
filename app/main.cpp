// Entry point: everything happens in the application object.
#include <windows.h>

#include "platform/app.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return tkr::win::RunApplication(); }
