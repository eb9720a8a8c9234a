// The application object: one global instance, whose InitInstance runs the
// program (here: the main dialog, modally). There is no message loop of the
// application's own; when InitInstance returns false the process ends.
#pragma once

#include <windows.h>

#include "platform/window.h"

namespace tkr::win {

// Restart-manager support flag: register for automatic restart only.
inline constexpr DWORD kRestartManagerSupportRestart = 0x01;

class CWinApp {
 public:
  CWinApp();
  virtual ~CWinApp();
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  // Base: registers with the restart manager when the flags ask for it.
  virtual bool InitInstance();
  virtual int ExitInstance() { return 0; }

  static CWinApp* Current();

  DWORD m_dwRestartManagerSupportFlags = 0;
  CWnd* m_pMainWnd = nullptr;
};

// The entry point's whole work: InitInstance of the global application
// object, then ExitInstance; returns the process exit code.
int RunApplication();

}  // namespace tkr::win
