// Figures, not a test (scripts/measure_commissioning.sh runs it under Wine):
//  - the tool's own work per switch in the window's automatic, beyond the
//    bus: the time from "found" to the verified result (write, verify, the
//    journal line synced, the event posted), less the bare kit calls of the
//    same steps on the same simulated bus;
//  - while the commissioning window's automatic waits and works (the real
//    window, on a plan of 1,000 locations with a journal of 10,000 lines),
//    how soon the window answers a message sent from another thread
//    (SendMessageTimeout of WM_NULL);
//  - how soon "Automatik beenden", pressed while the automatic waits, ends it.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <thread>
#include <vector>

#include "device/i2c_transport.h"
#include "device/wall_switch.h"
#include "sim/simulator.h"
#include "tests/ui/commissioning_run_fixture.h"
#include <commctrl.h>

#include "provision/journal.h"
#include "ui/commissioning/commissioning_dialog.h"
#include "ui/commissioning/run_worker.h"
#include "ui/resource.h"

namespace {

using namespace tkr;
using Clock = std::chrono::steady_clock;

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double Max(const std::vector<double>& values) {
  return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

double Ms(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

// `count` switches plugged in one after another, each pulled after its write.
sim::Setup SwitchAfterSwitch(int count) {
  sim::Setup setup;
  setup.plugEvents.push_back(test::PlugAfter(sim::Operation::kProbe, 3, 0, test::BlankSwitch()));
  for (int n = 1; n <= count; ++n) {
    setup.plugEvents.push_back(test::PullAfter(sim::Operation::kBlockWrite, n, 2));
    if (n < count) setup.plugEvents.push_back(test::PlugAfter(sim::Operation::kBlockWrite, n, 5, test::BlankSwitch()));
  }
  return setup;
}

// The kit calls of one round alone: the check for a second switch (every
// address probed), type, read, write, read back.
double BusStepsMs(int rounds) {
  sim::Setup setup;
  setup.switches.push_back(test::BlankSwitch());
  sim::Simulator simulator(setup);
  const KitFunctions kit = simulator.Kit();
  DongleHandle handle = kit.open();
  EnableI2cMode(kit, handle);
  std::vector<double> times;
  for (int n = 0; n < rounds; ++n) {
    simulator.SetMemory(0x40, {});
    const Clock::time_point start = Clock::now();
    for (int address = 2; address <= 254; address += 2) ProbeSwitchAddress(kit, handle, static_cast<std::uint8_t>(address));
    ConfigBlock block{};
    ReadSwitchType(kit, handle, 0x40);
    ReadOutConfig(kit, handle, 0x40, block);
    block[1] = 0x42;
    WriteConfigBlock(kit, handle, 0x40, block);
    ReadOutConfig(kit, handle, 0x40, block);
    times.push_back(Ms(Clock::now() - start));
  }
  kit.close(handle);
  return Median(times);
}

struct Responses {
  std::vector<double> waiting;
  std::vector<double> working;
};

// Sends WM_NULL to `window` every few milliseconds until `done`, sorting
// each answer's time by what the automatic was doing when it was sent.
void Ping(HWND window, const std::atomic<bool>& done, const std::atomic<bool>& working, Responses& responses) {
  while (!done) {
    const bool busy = working;
    const Clock::time_point sent = Clock::now();
    DWORD_PTR result = 0;
    ::SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result);
    (busy ? responses.working : responses.waiting).push_back(Ms(Clock::now() - sent));
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
  }
}

void PrintResponses(const char* what, const std::vector<double>& times) {
  std::printf("%s: median %.3f ms, max %.3f ms (n=%zu)\n", what, Median(times), Max(times), times.size());
}

// Part one: the worker alone, its events taken by a bare window.
void WorkPerSwitch(int switches) {
  test::ScratchFolder scratch("tkr-commissioning-timing");
  const std::filesystem::path plan = test::WritePlan(scratch, switches);
  sim::Simulator simulator(SwitchAfterSwitch(switches));
  HWND window = ::CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  win::ResultInbox<RunEvent> inbox{win::AppMessage(40)};
  inbox.Open(window);
  RunJob job;
  job.kind = RunKind::kAutomatic;
  job.kit = simulator.Kit();
  job.planPath = Utf8Of(plan);
  job.plan = test::ReadTestPlan(plan);
  RunWorker worker;
  std::vector<double> taken;
  Clock::time_point found{};
  const Clock::time_point start = Clock::now();
  worker.Start(std::move(job), inbox.Sender());
  MSG message;
  while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
    std::unique_ptr<RunEvent> event = inbox.Take(message.wParam, message.lParam);
    if (!event) continue;
    if (event->kind == RunEvent::Kind::kFinished) break;
    if (event->kind != RunEvent::Kind::kStation) {
      std::printf("the automatic could not start (event %d)\n", static_cast<int>(event->kind));
      continue;
    }
    if (event->station.kind == provision::StationEventKind::kFound) found = event->made;
    if (event->station.kind == provision::StationEventKind::kVerified) taken.push_back(Ms(event->made - found));
  }
  const double total = Ms(Clock::now() - start);
  worker.Finished();
  inbox.Close();
  ::DestroyWindow(window);
  const double bus = BusStepsMs(switches);
  std::printf("automatic over %d switches (poll 200 ms): %.0f ms in all, %zu verified\n", switches, total,
              taken.size());
  std::printf("found to verified and journalled, per switch: median %.3f ms, max %.3f ms\n", Median(taken),
              Max(taken));
  std::printf("the bare kit calls of those steps, per switch: median %.3f ms\n", bus);
  std::printf("the tool's own work per switch beyond the bus: about %.3f ms\n", std::max(0.0, Median(taken) - bus));
}

// A plan of 1,000 locations whose first `open` are open, with 10,000
// journal lines on the others.
std::filesystem::path BigPlan(const test::ScratchFolder& scratch, int open) {
  const std::filesystem::path path = test::WritePlan(scratch, 1000);
  const provision::Plan plan = test::ReadTestPlan(path);
  std::string journal = std::string(provision::kJournalHeader) + "\n";
  // Each other location's last line done, so the automatic ends after the open ones.
  for (int n = 0; n < 10000; ++n) {
    const provision::PlanRow& row = plan.rows[static_cast<std::size_t>(open + n % (1000 - open))];
    journal += provision::FormatJournalLine(
        {"2027-01-03T02:00:00Z", row.location, "", 0x40, n < 5000 ? "failed:detect" : "verified", std::nullopt,
         row.block, "1.0.0"});
  }
  test::WriteAll(PathFromUtf8(provision::JournalNameFor(Utf8Of(path), "")),
                 std::vector<std::uint8_t>(journal.begin(), journal.end()));
  return path;
}

// Part two: the real window, pinged from another thread while it runs.
void WindowAnswers(int switches) {
  test::ScratchFolder scratch("tkr-commissioning-window-timing");
  const std::filesystem::path plan = BigPlan(scratch, switches);
  sim::Simulator simulator(SwitchAfterSwitch(switches));
  // Working: from a switch's first read until it has gone (the window takes
  // the round's events and reloads the journal meanwhile); else waiting.
  std::atomic<bool> working{false};
  int probesSinceWrite = -1;
  simulator.OnRequest([&](sim::Operation operation, int) {
    if (operation == sim::Operation::kTypeRead) working = true;
    if (operation == sim::Operation::kBlockWrite) probesSinceWrite = 0;
    if (operation == sim::Operation::kProbe && probesSinceWrite >= 0 && ++probesSinceWrite > 2) {
      working = false;
      probesSinceWrite = -1;
    }
  });
  CCommissioningDlg dialog(simulator.Kit(), UiLanguage::German, std::nullopt);
  dialog.Create();
  if (!dialog.OpenPlan(plan.wstring())) std::printf("the plan did not open\n");
  std::atomic<bool> done{false};
  Responses responses;
  HANDLE pingerEnd = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  std::thread pinger([&] {
    Ping(dialog.GetSafeHwnd(), done, working, responses);
    ::SetEvent(pingerEnd);
  });
  const Clock::time_point start = Clock::now();
  ::SendMessageW(dialog.GetDlgItem(IDC_COMM_AUTOMATIC), BM_CLICK, 0, 0);
  MSG message;
  // Until the button says "start" again: the automatic has ended.
  while (dialog.GetDlgItemText(IDC_COMM_AUTOMATIC) != L"Automatik starten" && ::GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (!dialog.PreTranslateMessage(&message)) {
      ::TranslateMessage(&message);
      ::DispatchMessageW(&message);
    }
  }
  const double total = Ms(Clock::now() - start);
  done = true;
  // A ping on its way is answered before the pinger ends.
  while (::MsgWaitForMultipleObjects(1, &pingerEnd, FALSE, INFINITE, QS_ALLINPUT) != WAIT_OBJECT_0) {
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&message);
  }
  pinger.join();
  ::CloseHandle(pingerEnd);
  std::printf("the window's automatic over %d switches of a plan of 1,000 with 10,000 journal lines: %.0f ms\n",
              switches, total);
  PrintResponses("window's answer to WM_NULL from another thread while the automatic waits", responses.waiting);
  PrintResponses("window's answer to WM_NULL from another thread while the automatic works", responses.working);
  dialog.DestroyWindow();
}

// Part three: "Automatik beenden" pressed at a random moment of a wait on an
// empty bus, until the window says the automatic has ended (poll 200 ms).
void StopWhileWaiting(int rounds) {
  test::ScratchFolder scratch("tkr-commissioning-stop-timing");
  const std::filesystem::path plan = test::WritePlan(scratch, 3);
  std::vector<double> times;
  std::srand(7);
  for (int n = 0; n < rounds; ++n) {
    sim::Simulator simulator(sim::Setup{});
    CCommissioningDlg dialog(simulator.Kit(), UiLanguage::German, std::nullopt);
    dialog.Create();
    dialog.OpenPlan(plan.wstring());
    HWND button = dialog.GetDlgItem(IDC_COMM_AUTOMATIC);
    ::SendMessageW(button, BM_CLICK, 0, 0);
    MSG message;
    const Clock::time_point started = Clock::now();
    const auto waitFor = std::chrono::milliseconds(300 + std::rand() % 200);
    while (Clock::now() - started < waitFor) {
      ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
      while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&message);
    }
    const Clock::time_point pressed = Clock::now();
    ::SendMessageW(button, BM_CLICK, 0, 0);
    while (dialog.GetDlgItemText(IDC_COMM_AUTOMATIC) != L"Automatik starten" && ::GetMessageW(&message, nullptr, 0, 0) > 0) {
      ::DispatchMessageW(&message);
    }
    times.push_back(Ms(Clock::now() - pressed));
    dialog.DestroyWindow();
  }
  PrintResponses("\"Automatik beenden\" during a wait until the automatic has ended", times);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const int switches = argc > 1 ? _wtoi(argv[1]) : 50;
  std::setvbuf(stdout, nullptr, _IONBF, 0);  // each figure as soon as it is there
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
  ::InitCommonControlsEx(&controls);
  WorkPerSwitch(switches);
  WindowAnswers(switches);
  StopWhileWaiting(20);
  return 0;
}
