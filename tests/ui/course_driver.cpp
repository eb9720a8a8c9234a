// Drives the real program from outside, as a user's clicks would, and prints
// how long each step took. Used by scripts/measure.sh (figures) and for the
// screenshot of a connected window. Windows console tool, run under Wine:
//
//   tkr_course_driver <program.exe> measure [cycles]
//       start, connect + read-out, transfer, language switches, quit
//   tkr_course_driver <program.exe> connect [english]
//       start and connect (then switch to English), and leave the program
//       running; prints where the window lies on the screen
//       ("window <x> <y> <width> <height>")
//   tkr_course_driver <program.exe> smoke
//       start, print the window's title, connect, quit; fails when the window
//       does not show or connecting fails
//   tkr_course_driver <program.exe> empty-bus
//       start and connect against a bus without a switch (the scan of all
//       addresses), then quit
//   tkr_course_driver <program.exe> failed-connect
//       start and connect against a set-up that fails (its message box
//       answered), and leave the program running with what its status line
//       then offers
//   tkr_course_driver <program.exe> hardware-check
//       start, open ? > "Hardware prüfen…", wait until its check has ended,
//       and leave the program running; prints where that window lies
//   tkr_course_driver <exe> start [argument]
//       start any dialog program (with one argument), print the time until
//       its window shows, then close it as the close box would
//   tkr_course_driver <program.exe> course [argument...]
//       start the program with these arguments; connect (and read out), read
//       out again, transmit, disconnect and quit, printing each message box
//       ("box <text>"); fails when connecting fails
//   tkr_course_driver <program.exe> start-box [argument...]
//       start the program with these arguments, expecting a message box
//       before its window: print it ("box <text>"), answer OK, wait for the
//       window, print its title, quit
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "tests/support/utf8.h"
#include "ui/resource.h"

namespace {

using tkr::test::Utf8;

class Stopwatch {
 public:
  Stopwatch() {
    ::QueryPerformanceFrequency(&m_frequency);
    Restart();
  }
  void Restart() { ::QueryPerformanceCounter(&m_start); }
  double Milliseconds() const {
    LARGE_INTEGER now;
    ::QueryPerformanceCounter(&now);
    return 1000.0 * static_cast<double>(now.QuadPart - m_start.QuadPart) / static_cast<double>(m_frequency.QuadPart);
  }

 private:
  LARGE_INTEGER m_frequency;
  LARGE_INTEGER m_start;
};

struct Search {
  DWORD process;
  HWND owner;  // null: the main window; else a box owned by it
  HWND found;
};

BOOL CALLBACK FindWindowOf(HWND window, LPARAM parameter) {
  auto* search = reinterpret_cast<Search*>(parameter);
  DWORD process = 0;
  ::GetWindowThreadProcessId(window, &process);
  wchar_t name[16] = {};
  ::GetClassNameW(window, name, 16);
  if (process != search->process || !::IsWindowVisible(window) || std::wcscmp(name, L"#32770") != 0) return TRUE;
  if (::GetWindow(window, GW_OWNER) != search->owner) return TRUE;
  search->found = window;
  return FALSE;
}

// Waits until the window shows; gives up after about a minute.
HWND WaitForWindow(DWORD process, HWND owner) {
  for (int attempt = 0; attempt < 60000; ++attempt) {
    Search search{process, owner, nullptr};
    ::EnumWindows(FindWindowOf, reinterpret_cast<LPARAM>(&search));
    if (search.found != nullptr) return search.found;
    ::Sleep(1);
  }
  return nullptr;
}

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "course driver: %s\n", what);
  std::exit(1);
}

struct Program {
  PROCESS_INFORMATION process{};
  HWND window = nullptr;
  double startMs = 0;
};

// A message box's own text (its static control 0xFFFF); empty for a window
// that has none.
std::wstring BoxText(HWND window) {
  wchar_t text[1024] = {};
  ::GetDlgItemTextW(window, 0xFFFF, text, 1024);
  return text;
}

// Starts the program with each argument quoted; waits for its first window
// (a message box, when `boxFirst`).
Program Start(const std::wstring& exe, const std::vector<std::wstring>& arguments, bool boxFirst = false) {
  std::wstring folder = exe.substr(0, exe.find_last_of(L"\\/"));
  std::wstring commandLine = L"\"" + exe + L"\"";
  for (const std::wstring& argument : arguments) commandLine += L" \"" + argument + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  Program program;
  Stopwatch clock;
  if (!::CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                        &startup, &program.process)) {
    Fail("cannot start the program");
  }
  program.window = WaitForWindow(program.process.dwProcessId, nullptr);
  program.startMs = clock.Milliseconds();
  if (program.window == nullptr) Fail("the window did not show");
  if (BoxText(program.window).empty() == boxFirst) Fail(boxFirst ? "no message box first" : "a message box first");
  return program;
}

Program Start(const std::wstring& exe, const std::wstring& argument = {}) {
  return Start(exe, argument.empty() ? std::vector<std::wstring>{} : std::vector<std::wstring>{argument});
}

HWND Button(const Program& program, int id) { return ::GetDlgItem(program.window, id); }

// Milliseconds until the program has handled an action (SendMessage returned),
// and until it has also painted what the action changed.
struct Timing {
  double handled = 0;
  double painted = 0;
};

// Sends `message` and then has the window paint what is pending, as
// UpdateWindow does: the program paints at once, and the call returns after.
// A program that defers its painting to the end of an action pays for it
// here, not in the next action.
Timing SendAndPaint(HWND target, const Program& program, UINT message, WPARAM w) {
  Stopwatch clock;
  ::SendMessageW(target, message, w, 0);
  Timing timing;
  timing.handled = clock.Milliseconds();
  ::RedrawWindow(program.window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  timing.painted = clock.Milliseconds();
  return timing;
}

// A click whose handling ends without a message box.
Timing Click(const Program& program, int id) { return SendAndPaint(Button(program, id), program, BM_CLICK, 0); }

// A click that ends in a message box: the time until the box shows; then OK.
double ClickUntilMessage(const Program& program, int id, std::wstring* text = nullptr) {
  Stopwatch clock;
  ::PostMessageW(Button(program, id), BM_CLICK, 0, 0);
  HWND box = WaitForWindow(program.process.dwProcessId, program.window);
  const double ms = clock.Milliseconds();
  if (box == nullptr) Fail("no message box");
  if (text != nullptr) *text = BoxText(box);
  ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  while (::IsWindow(box)) ::Sleep(1);
  return ms;
}

Timing Command(const Program& program, UINT command) {
  return SendAndPaint(program.window, program, WM_COMMAND, MAKEWPARAM(command, 0));
}

void Quit(Program& program) {
  ::PostMessageW(program.window, WM_COMMAND, MAKEWPARAM(ID_FILE_EXIT, 0), 0);
  ::WaitForSingleObject(program.process.hProcess, 60000);
  ::CloseHandle(program.process.hThread);
  ::CloseHandle(program.process.hProcess);
}

bool IsConnected(const Program& program) { return ::IsWindowEnabled(Button(program, IDC_DISCONNECT)) != FALSE; }

void Print(const char* what, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  double sum = 0;
  for (double m : ms) sum += m;
  std::printf("%-44s median %8.2f ms  min %8.2f  max %8.2f  (n=%zu)\n", what, ms[ms.size() / 2], ms.front(),
              ms.back(), ms.size());
}

// Each action twice: until handled, and until also painted.
void Print(const char* what, const std::vector<Timing>& timings) {
  std::vector<double> handled, painted;
  for (const Timing& timing : timings) {
    handled.push_back(timing.handled);
    painted.push_back(timing.painted);
  }
  Print(what, handled);
  Print((std::string(what) + ", painted").c_str(), painted);
}

int Measure(const std::wstring& exe, int cycles) {
  Program program = Start(exe);
  std::printf("%-44s %8.2f ms\n", "start to window shown", program.startMs);
  std::vector<double> transfer;
  std::vector<Timing> connect, language, disconnect;
  for (int i = 0; i < cycles; ++i) {
    connect.push_back(Click(program, IDC_CONNECT));
    if (!IsConnected(program)) Fail("connecting failed");
    transfer.push_back(ClickUntilMessage(program, IDC_TRANSMIT));
    language.push_back(Command(program, i % 2 == 0 ? ID_LANGUAGE_ENGLISH : ID_LANGUAGE_GERMAN));
    disconnect.push_back(Click(program, IDC_DISCONNECT));
  }
  Print("connect + read-out", connect);
  Print("transfer (until its success message shows)", transfer);
  Print("language switch (50 lookups)", language);
  Print("disconnect", disconnect);
  Quit(program);
  return 0;
}

int ConnectOnly(const std::wstring& exe, bool thenEnglish) {
  Program program = Start(exe);
  Click(program, IDC_CONNECT);
  if (!IsConnected(program)) Fail("connecting failed");
  if (thenEnglish) Command(program, ID_LANGUAGE_ENGLISH);
  std::printf("connected\n");
  RECT rc{};
  ::GetWindowRect(program.window, &rc);
  std::printf("window %ld %ld %ld %ld\n", rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
  ::CloseHandle(program.process.hThread);
  ::CloseHandle(program.process.hProcess);
  return 0;
}

int Smoke(const std::wstring& exe) {
  Program program = Start(exe);
  wchar_t title[128] = {};
  ::GetWindowTextW(program.window, title, 128);
  std::printf("window: %s\n", Utf8(title).c_str());
  Click(program, IDC_CONNECT);
  if (!IsConnected(program)) Fail("connecting failed");
  std::printf("connected\n");
  Quit(program);
  return 0;
}

int EmptyBus(const std::wstring& exe) {
  Program program = Start(exe);
  const double ms = ClickUntilMessage(program, IDC_CONNECT);
  std::printf("%-44s %8.2f ms\n", "connect on an empty bus (until message 120)", ms);
  Quit(program);
  return 0;
}

void PrintBox(const std::wstring& text) { std::printf("box %s\n", Utf8(text).c_str()); }

int FailedConnect(const std::wstring& exe) {
  Program program = Start(exe);
  std::wstring box;
  ClickUntilMessage(program, IDC_CONNECT, &box);
  PrintBox(box);
  ::CloseHandle(program.process.hThread);
  ::CloseHandle(program.process.hProcess);
  return 0;
}

int HardwareCheck(const std::wstring& exe) {
  Program program = Start(exe);
  ::PostMessageW(program.window, WM_COMMAND, MAKEWPARAM(ID_HELP_CHECK_HARDWARE, 0), 0);
  const HWND check = WaitForWindow(program.process.dwProcessId, program.window);
  if (check == nullptr) Fail("the hardware check did not show");
  // "Check again" is offered once the check has ended.
  for (int attempt = 0; attempt < 60000 && !::IsWindowEnabled(::GetDlgItem(check, IDC_CHECK_AGAIN)); ++attempt) {
    ::Sleep(1);
  }
  if (!::IsWindowEnabled(::GetDlgItem(check, IDC_CHECK_AGAIN))) Fail("the hardware check did not end");
  RECT rc{};
  ::GetWindowRect(check, &rc);
  std::printf("window %ld %ld %ld %ld\n", rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
  ::CloseHandle(program.process.hThread);
  ::CloseHandle(program.process.hProcess);
  return 0;
}

int StartOnly(const std::wstring& exe, const std::wstring& argument) {
  Program program = Start(exe, argument);
  std::printf("%-44s %8.2f ms\n", "start to window shown", program.startMs);
  ::PostMessageW(program.window, WM_CLOSE, 0, 0);
  if (::WaitForSingleObject(program.process.hProcess, 60000) != WAIT_OBJECT_0) Fail("the window did not close");
  ::CloseHandle(program.process.hThread);
  ::CloseHandle(program.process.hProcess);
  return 0;
}

int Course(const std::wstring& exe, const std::vector<std::wstring>& arguments) {
  Program program = Start(exe, arguments);
  Click(program, IDC_CONNECT);
  if (!IsConnected(program)) Fail("connecting failed");
  std::printf("connected\n");
  Click(program, IDC_READ_OUT);
  std::wstring box;
  ClickUntilMessage(program, IDC_TRANSMIT, &box);
  PrintBox(box);
  Click(program, IDC_DISCONNECT);
  Quit(program);
  std::printf("done\n");
  return 0;
}

int StartWithBox(const std::wstring& exe, const std::vector<std::wstring>& arguments) {
  Program program = Start(exe, arguments, true);
  PrintBox(BoxText(program.window));
  const HWND box = program.window;
  ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  while (::IsWindow(box)) ::Sleep(1);
  program.window = WaitForWindow(program.process.dwProcessId, nullptr);
  if (program.window == nullptr || !BoxText(program.window).empty()) Fail("the window did not show after the box");
  wchar_t title[128] = {};
  ::GetWindowTextW(program.window, title, 128);
  std::printf("window: %s\n", Utf8(title).c_str());
  Quit(program);
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) {
    Fail("usage: tkr_course_driver <program.exe> measure [cycles] | connect [english] | smoke | empty-bus"
         " | failed-connect | hardware-check | start [argument] | course [argument...] | start-box [argument...]");
  }
  const std::wstring exe = argv[1];
  const std::wstring mode = argv[2];
  if (mode == L"measure") return Measure(exe, argc > 3 ? std::max(1, _wtoi(argv[3])) : 10);
  if (mode == L"connect") return ConnectOnly(exe, argc > 3 && std::wstring(argv[3]) == L"english");
  if (mode == L"smoke") return Smoke(exe);
  if (mode == L"empty-bus") return EmptyBus(exe);
  if (mode == L"failed-connect") return FailedConnect(exe);
  if (mode == L"hardware-check") return HardwareCheck(exe);
  if (mode == L"start") return StartOnly(exe, argc > 3 ? argv[3] : L"");
  const std::vector<std::wstring> rest(argv + 3, argv + argc);
  if (mode == L"course") return Course(exe, rest);
  if (mode == L"start-box") return StartWithBox(exe, rest);
  Fail("unknown mode");
}
