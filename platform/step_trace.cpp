/*
 * Times actions by collecting named counter marks in one static state and appending the
 * differences to a file. Begin sets the action's own mark, Step adds one after each step, and the
 * End that brings the depth back to 0 writes them all. The state has no lock, so the calls must
 * come from one thread.
 */
#include "platform/step_trace.h"

#include <windows.h>

#include <cstdio>

namespace tkr::win::trace {

namespace {

// Holds the pointer, not the text, so the name must outlive the action, as a string literal does.
struct Mark {
  const char* name;
  LONGLONG ticks;
};

constexpr int kMaxMarks = 64;

struct State {
  bool enabled = false;
  wchar_t path[MAX_PATH] = {};
  LONGLONG frequency = 1;
  int depth = 0;
  int count = 0;
  bool firstAction = true;
  // Milliseconds from the creation of the process to the first action's
  // beginning; negative for every later action.
  double processAgeMs = -1;
  Mark marks[kMaxMarks] = {};
};

// The environment is read once, on the first call; later changes to the variable have no effect.
State& TheState() {
  static State state = [] {
    State fresh;
    const DWORD length = ::GetEnvironmentVariableW(L"TKR_TRACE", fresh.path, MAX_PATH);
    // 0 means unset or empty; MAX_PATH or more means the value did not fit into the buffer.
    fresh.enabled = length > 0 && length < MAX_PATH;
    LARGE_INTEGER frequency;
    ::QueryPerformanceFrequency(&frequency);
    fresh.frequency = frequency.QuadPart;
    return fresh;
  }();
  return state;
}

LONGLONG Now() {
  LARGE_INTEGER now;
  ::QueryPerformanceCounter(&now);
  return now.QuadPart;
}

double ProcessAgeMs() {
  FILETIME creation, exit, kernel, user, now;
  if (!::GetProcessTimes(::GetCurrentProcess(), &creation, &exit, &kernel, &user)) return -1;
  ::GetSystemTimePreciseAsFileTime(&now);
  const auto ticks = [](FILETIME time) {
    return static_cast<LONGLONG>((static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime);
  };
  // 10,000 units make a millisecond, so 25,000,000 units give 2500 ms.
  return static_cast<double>(ticks(now) - ticks(creation)) / 10000.0;  // 100 ns units
}

void Record(State& state, const char* name) {
  // Marks after the 64th are dropped, and the total then ends at the last one kept.
  if (state.count < kMaxMarks) state.marks[state.count++] = {name, Now()};
}

// Needs at least one mark, which Begin provides by recording the action itself.
void Write(const State& state) {
  HANDLE file = ::CreateFileW(state.path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  const auto ms = [&](LONGLONG from, LONGLONG to) {
    return 1000.0 * static_cast<double>(to - from) / static_cast<double>(state.frequency);
  };
  char line[160];
  const auto put = [&](int length) {
    DWORD written = 0;
    if (length > 0) ::WriteFile(file, line, static_cast<DWORD>(length), &written, nullptr);
  };
  // The total runs from the first mark to the last. End sets no mark, so an action without steps
  // reads 0.000 ms.
  const Mark& first = state.marks[0];
  put(std::snprintf(line, sizeof line, "%-40s %10.3f ms\r\n", first.name,
                    ms(first.ticks, state.marks[state.count - 1].ticks)));
  if (state.processAgeMs >= 0) {
    put(std::snprintf(line, sizeof line, "  %-38s %10.3f ms\r\n", "(process created before)", state.processAgeMs));
  }
  for (int i = 1; i < state.count; ++i) {
    put(std::snprintf(line, sizeof line, "  %-38s %10.3f ms\r\n", state.marks[i].name,
                      ms(state.marks[i - 1].ticks, state.marks[i].ticks)));
  }
  ::CloseHandle(file);
}

}  // namespace

void Begin(const char* action) {
  State& state = TheState();
  if (!state.enabled) return;
  if (state.depth++ > 0) return;  // its steps go to the outer action
  state.processAgeMs = state.firstAction ? ProcessAgeMs() : -1;
  state.firstAction = false;
  state.count = 0;
  Record(state, action);
}

void Step(const char* step) {
  State& state = TheState();
  if (state.enabled && state.depth > 0) Record(state, step);
}

void End() {
  State& state = TheState();
  // Begin, Begin, End, End takes the depth through 1, 2, 1, 0, so only the last End writes.
  if (!state.enabled || state.depth == 0 || --state.depth > 0) return;
  Write(state);
  state.count = 0;
}

}  // namespace tkr::win::trace
