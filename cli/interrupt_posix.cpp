#include <csignal>

#include <array>

#include "cli/interrupt.h"

namespace tkr::cli {
namespace {

constexpr std::array<int, 2> kStopSignals = {SIGINT, SIGTERM};

volatile std::sig_atomic_t g_requested = 0;
std::array<struct sigaction, kStopSignals.size()> g_previous{};
// A file size limit (ulimit -f) reached by the journal's line: the line
// fails and is said, instead of the signal ending the process between the
// switch's write and its record.
struct sigaction g_previousFileSize {};

extern "C" void OnInterrupt(int) { g_requested = 1; }

}  // namespace

InterruptWatch::InterruptWatch() {
  g_requested = 0;
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < kStopSignals.size(); ++i) sigaction(kStopSignals[i], &action, &g_previous[i]);
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGXFSZ, &ignore, &g_previousFileSize);
}

InterruptWatch::~InterruptWatch() {
  for (std::size_t i = 0; i < kStopSignals.size(); ++i) sigaction(kStopSignals[i], &g_previous[i], nullptr);
  sigaction(SIGXFSZ, &g_previousFileSize, nullptr);
}

bool InterruptWatch::Requested() { return g_requested != 0; }

}  // namespace tkr::cli
