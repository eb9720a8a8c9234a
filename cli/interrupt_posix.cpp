#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <thread>

#include "cli/interrupt.h"

namespace tkr::cli {
namespace {

constexpr std::array<int, 2> kStopSignals = {SIGINT, SIGTERM};

provision::StopRequest g_stop;
std::array<struct sigaction, kStopSignals.size()> g_previous{};
// A file size limit (ulimit -f) reached by the journal's line: the line
// fails and is said, instead of the signal ending the process between the
// switch's write and its record.
struct sigaction g_previousFileSize {};

// A handler may not take the request's lock to wake a wait, so it writes a
// byte here and a thread of its own wakes the station.
std::array<int, 2> g_wakePipe = {-1, -1};
std::thread g_waker;

extern "C" void OnInterrupt(int) {
  g_stop.RequestFromSignal();
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(g_wakePipe[1], &byte, 1);  // full: a wake is pending anyway
  errno = saved;
}

void WakeOnSignals() {
  sigset_t stops;
  sigemptyset(&stops);
  for (int signal : kStopSignals) sigaddset(&stops, signal);
  pthread_sigmask(SIG_BLOCK, &stops, nullptr);  // the handlers run on the command's threads
  char byte = 0;
  while (true) {
    const ssize_t read = ::read(g_wakePipe[0], &byte, 1);
    if (read > 0) {
      g_stop.Wake();
    } else if (read == 0 || errno != EINTR) {
      return;  // closed by the watch's end
    }
  }
}

}  // namespace

InterruptWatch::InterruptWatch() {
  g_stop.Clear();
  if (pipe(g_wakePipe.data()) == 0) {
    for (int end : g_wakePipe) fcntl(end, F_SETFD, FD_CLOEXEC);
    fcntl(g_wakePipe[1], F_SETFL, O_NONBLOCK);  // a handler never blocks
    g_waker = std::thread(WakeOnSignals);
  }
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
  if (g_waker.joinable()) {
    close(g_wakePipe[1]);
    g_waker.join();
    close(g_wakePipe[0]);
  }
  g_wakePipe = {-1, -1};
}

bool InterruptWatch::Requested() { return g_stop.Requested(); }

provision::StopRequest& InterruptWatch::Stop() { return g_stop; }

}  // namespace tkr::cli
