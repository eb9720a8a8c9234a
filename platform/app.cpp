#include "platform/app.h"

namespace tkr::win {

namespace {
CWinApp* g_app = nullptr;
}

CWinApp::CWinApp() { g_app = this; }

CWinApp::~CWinApp() {
  if (g_app == this) g_app = nullptr;
}

CWinApp* CWinApp::Current() { return g_app; }

bool CWinApp::InitInstance() {
  if ((m_dwRestartManagerSupportFlags & kRestartManagerSupportRestart) != 0) {
    // Restart after a crash, hang or update; no recovery callback.
    ::RegisterApplicationRestart(L"", 0);
  }
  return true;
}

int RunApplication() {
  CWinApp* app = CWinApp::Current();
  if (app == nullptr) return 1;
  app->InitInstance();
  return app->ExitInstance();
}

}  // namespace tkr::win
