#include "app/tkr20_app.h"

#include <windows.h>
#include <commctrl.h>

#include "device/kit_loader.h"
#include "platform/step_trace.h"
#include "ui/main_dialog.h"

namespace tkr {

namespace {
CTKR20KonfiguratorApp theApp;
}

CTKR20KonfiguratorApp::CTKR20KonfiguratorApp() {
  m_dwRestartManagerSupportFlags = win::kRestartManagerSupportRestart;
}

bool CTKR20KonfiguratorApp::InitInstance() {
  // Ends when the window shows, before its message loop runs.
  win::trace::Begin("start-up");
  // The Windows 95 set registers the trackbar; the link class is the About box's.
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES | ICC_LINK_CLASS};
  ::InitCommonControlsEx(&controls);
  win::trace::Step("common controls");

  win::CWinApp::InitInstance();
  win::trace::Step("restart manager");

  CTKR20KonfiguratorDlg dialog(LoadedKit());
  m_pMainWnd = &dialog;
  win::trace::Step("dialog object");
  dialog.DoModal([] {
    win::trace::Step("window shown");
    win::trace::End();
  });
  m_pMainWnd = nullptr;
  return false;
}

}  // namespace tkr
