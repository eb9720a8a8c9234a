#include <windows.h>

#include "cli/interrupt.h"

namespace tkr::cli {
namespace {

// Raised on the handler's own thread, where taking the request's lock is fine.
provision::StopRequest g_stop;
// Set once the command's work is over. Windows ends the process as soon as
// the handler returns from a close, logoff or shutdown event, so the
// handler holds it until then (the system waits 5 s on a close, longer on
// logoff and shutdown).
HANDLE g_finished = nullptr;

BOOL WINAPI OnControl(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
      g_stop.Request();
      return TRUE;  // handled: the process keeps running until the command stops
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      g_stop.Request();
      if (g_finished != nullptr) WaitForSingleObject(g_finished, INFINITE);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

InterruptWatch::InterruptWatch() {
  g_stop.Clear();
  g_finished = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  SetConsoleCtrlHandler(OnControl, TRUE);
}

InterruptWatch::~InterruptWatch() {
  SetConsoleCtrlHandler(OnControl, FALSE);
  // Left open: a handler may still be waking on it, and the process ends soon.
  if (g_finished != nullptr) SetEvent(g_finished);
}

bool InterruptWatch::Requested() { return g_stop.Requested(); }

provision::StopRequest& InterruptWatch::Stop() { return g_stop; }

}  // namespace tkr::cli
