#include <windows.h>

#include <atomic>

#include "cli/interrupt.h"

namespace tkr::cli {
namespace {

std::atomic<bool> g_requested{false};

BOOL WINAPI OnControl(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
  g_requested = true;
  return TRUE;  // handled: the process keeps running until the loop stops
}

}  // namespace

InterruptWatch::InterruptWatch() {
  g_requested = false;
  SetConsoleCtrlHandler(OnControl, TRUE);
}

InterruptWatch::~InterruptWatch() { SetConsoleCtrlHandler(OnControl, FALSE); }

bool InterruptWatch::Requested() { return g_requested; }

}  // namespace tkr::cli
