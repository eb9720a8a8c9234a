// Figures, not a test (scripts/measure_commissioning.sh runs it under Wine):
//  - the tool's own work per switch in the window's automatic, beyond the
//    bus: the time from "found" to the verified result (write, verify, the
//    journal line synced, the event posted), less the bare kit calls of the
//    same steps on the same simulated bus;
//  - while the automatic waits and works, how soon the window's thread
//    answers a message sent from another thread (SendMessageTimeout of
//    WM_NULL), as the commissioning window's does.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "device/i2c_transport.h"
#include "device/wall_switch.h"
#include "sim/simulator.h"
#include "tests/ui/commissioning_run_fixture.h"
#include "ui/commissioning/run_worker.h"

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

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const int switches = argc > 1 ? _wtoi(argv[1]) : 50;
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
  std::atomic<bool> done{false};
  std::atomic<bool> working{false};
  Responses responses;
  std::thread pinger(Ping, window, std::cref(done), std::cref(working), std::ref(responses));

  std::vector<double> taken;
  Clock::time_point found{};
  const Clock::time_point start = Clock::now();
  worker.Start(std::move(job), inbox.Sender());
  MSG message;
  while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (message.hwnd != window || message.message != inbox.Message()) {
      ::DispatchMessageW(&message);
      continue;
    }
    std::unique_ptr<RunEvent> event = inbox.Take(message.wParam, message.lParam);
    if (!event) continue;
    if (event->kind == RunEvent::Kind::kFinished) break;
    if (event->kind != RunEvent::Kind::kStation) {
      std::printf("the automatic could not start (event %d)\n", static_cast<int>(event->kind));
      continue;
    }
    working = event->station.kind == provision::StationEventKind::kFound ||
              event->station.kind == provision::StationEventKind::kWritten;
    if (event->station.kind == provision::StationEventKind::kFound) found = event->made;
    if (event->station.kind == provision::StationEventKind::kVerified) taken.push_back(Ms(event->made - found));
  }
  const double total = Ms(Clock::now() - start);
  done = true;
  pinger.join();
  worker.Finished();

  const double bus = BusStepsMs(switches);
  std::printf("automatic over %d switches (poll 200 ms): %.0f ms in all\n", switches, total);
  std::printf("found to verified and journalled, per switch: median %.3f ms, max %.3f ms\n",
              Median(taken), Max(taken));
  std::printf("the bare kit calls of those steps, per switch: median %.3f ms\n", bus);
  std::printf("the tool's own work per switch beyond the bus: about %.3f ms\n", std::max(0.0, Median(taken) - bus));
  std::printf("window thread's answer to WM_NULL while waiting: median %.3f ms, max %.3f ms (n=%zu)\n",
              Median(responses.waiting), Max(responses.waiting), responses.waiting.size());
  std::printf("window thread's answer to WM_NULL while working: median %.3f ms, max %.3f ms (n=%zu)\n",
              Median(responses.working), Max(responses.working), responses.working.size());
  ::DestroyWindow(window);
  return 0;
}
