#include <csignal>

#include "cli/interrupt.h"

namespace tkr::cli {
namespace {

volatile std::sig_atomic_t g_requested = 0;
struct sigaction g_previous {};

extern "C" void OnInterrupt(int) { g_requested = 1; }

}  // namespace

InterruptWatch::InterruptWatch() {
  g_requested = 0;
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, &g_previous);
}

InterruptWatch::~InterruptWatch() { sigaction(SIGINT, &g_previous, nullptr); }

bool InterruptWatch::Requested() { return g_requested != 0; }

}  // namespace tkr::cli
