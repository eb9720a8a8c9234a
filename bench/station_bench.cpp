// The station's own costs against the native simulator (figures, not a test):
//  - a plan of 1,000 locations read and checked, with each location's state
//    looked up in a journal of 1,000 lines;
//  - the tool's work per switch from "found" to the journal line synced:
//    detect, read, compare, write, verify, journal append with fsync, beside
//    the same without the journal and the bare kit calls of those steps;
//  - how long the loop takes to notice a switch that appears at a random
//    moment while it waits, and how many probes a second it sends meanwhile.
//  - how long a stop requested from another thread at a random moment of a
//    wait takes to end the station (the wait is 200 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "device/i2c_transport.h"
#include "device/wall_switch.h"
#include "provision/journal.h"
#include "provision/plan.h"
#include "provision/provisioning.h"
#include "provision/station.h"
#include "sim/simulator.h"

namespace {

using namespace tkr;

std::string ThousandLocations() {
  std::string plan = "location;rockers;1A;2A;address;note\n";
  for (int i = 0; i < 1000; ++i) {
    plan += "Raum " + std::to_string(i) + ";2;mode=dim-1-button address=device:" + std::to_string(i % 64) +
            ";mode=go-to-scene scene=" + std::to_string(i % 16) + " address=group:" + std::to_string(i % 16) +
            ";0x40;Etage " + std::to_string(i / 40) + "\n";
  }
  return plan;
}

void BM_PlanCheck1000(benchmark::State& state) {
  const std::string text = ThousandLocations();
  const auto none = [](const std::string&, ConfigBlock&) { return std::string("no files in this plan"); };
  provision::JournalText journal;
  for (const provision::PlanRow& row : provision::ReadPlan(text, none).rows) {
    journal.Add({"2026-12-16T16:40:12Z", row.location, "", 0x40, "verified", ConfigBlock{}, row.block,
                 "1.0.0"});
  }
  for (auto _ : state) {
    const provision::Plan plan = provision::ReadPlan(text, none);
    int done = 0;
    for (const provision::PlanRow& row : plan.rows) {
      done += provision::StateOf(journal, row.location, row.block) == provision::LocationState::kDone;
    }
    benchmark::DoNotOptimize(done);
  }
}
BENCHMARK(BM_PlanCheck1000)->Unit(benchmark::kMillisecond);

// One switch on the simulated bus, zeroed again before each round.
struct Bench {
  Bench() : simulator(Setup()) {
    handle = simulator.Kit().open();
    EnableI2cMode(simulator.Kit(), handle);
  }
  static sim::Setup Setup() {
    sim::Setup setup;
    setup.switches.push_back({0x40, 13, {}});
    return setup;
  }
  sim::Simulator simulator;
  DongleHandle handle = nullptr;
};

ConfigBlock Planned() {
  ConfigBlock block{};
  block[0] = 1;
  block[1] = 0x02;
  return block;
}

// Arg 1: with the journal line appended and synced; 0: without.
void BM_WorkPerSwitch(benchmark::State& state) {
  Bench bench;
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tkr_station_bench";
  std::filesystem::create_directories(dir);
  provision::Journal journal((dir / "plan.journal.csv").native());
  long holder = 0;
  journal.OpenForRun(holder);
  const ConfigBlock planned = Planned();
  for (auto _ : state) {
    state.PauseTiming();
    bench.simulator.SetMemory(0x40, {});
    state.ResumeTiming();
    const provision::Attempt attempt = provision::ProvisionSwitch(bench.simulator.Kit(), bench.handle, 0x40, planned);
    if (state.range(0) != 0) {
      provision::JournalEntry entry{provision::FormatUtc(0), "Raum 1", "", attempt.address, attempt.JournalResult(),
                                    attempt.before, attempt.after, "1.0.0"};
      journal.Append(entry);
    }
    benchmark::DoNotOptimize(attempt);
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_WorkPerSwitch)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The bus steps of one provisioning alone, as the device layer makes them.
void BM_BusStepsPerSwitch(benchmark::State& state) {
  Bench bench;
  const KitFunctions kit = bench.simulator.Kit();
  for (auto _ : state) {
    ConfigBlock block{};
    ProbeSwitchAddress(kit, bench.handle, 0x40);
    ReadSwitchType(kit, bench.handle, 0x40);
    ReadOutConfig(kit, bench.handle, 0x40, block);
    WriteConfigBlock(kit, bench.handle, 0x40, Planned());
    ReadOutConfig(kit, bench.handle, 0x40, block);
    benchmark::DoNotOptimize(block);
  }
}
BENCHMARK(BM_BusStepsPerSwitch)->Unit(benchmark::kMicrosecond);

// The loop waits at 0x40 (the last switch's address); a switch appears at a
// random moment of a wait. Manual time: from its appearance to "found".
void BM_NoticeSwitch(benchmark::State& state) {
  std::mt19937 random(7);
  double pausesTotal = 0;
  double waited = 0;
  double slowest = 0;
  for (auto _ : state) {
    sim::Setup setup;
    sim::Simulator simulator(setup);
    const KitFunctions kit = simulator.Kit();
    DongleHandle handle = kit.open();
    EnableI2cMode(kit, handle);
    using Clock = std::chrono::steady_clock;
    Clock::time_point plugged{};
    Clock::time_point found{};
    const Clock::time_point start = Clock::now();
    int pauses = 0;
    const int plugInPause = 2 + static_cast<int>(random() % 3);
    provision::StationHooks hooks;
    hooks.pause = [&](std::chrono::milliseconds interval) {
      if (++pauses != plugInPause) return std::this_thread::sleep_for(interval);
      const auto before = std::chrono::microseconds(random() % (interval.count() * 1000));
      std::this_thread::sleep_for(before);
      simulator.Plug({0x40, 13, {}});
      plugged = Clock::now();
      std::this_thread::sleep_for(interval - before);
    };
    hooks.report = [&](const provision::StationEvent& event) {
      if (event.kind == provision::StationEventKind::kFound) found = Clock::now();
    };
    provision::StationSettings settings;
    settings.count = 1;
    provision::StopRequest stop;
    provision::Station station(kit, handle, stop, hooks, settings);
    station.Run([] { return provision::Target{"Raum 1", Planned(), 0x40}; },
                [&](std::uint8_t address, const provision::Target& target) {
                  return provision::ProvisionSwitch(kit, handle, address, target.block);
                });
    const double noticed = std::chrono::duration<double>(found - plugged).count();
    state.SetIterationTime(noticed);
    slowest = std::max(slowest, noticed);
    // Between the first probe and the one that found the switch: one probe per wait.
    pausesTotal += pauses;
    waited += std::chrono::duration<double>(found - start).count();
    kit.close(handle);
  }
  state.counters["probes_per_s_waiting"] = pausesTotal / waited;
  state.counters["slowest_ms"] = slowest * 1000;
}
BENCHMARK(BM_NoticeSwitch)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// Manual time: from the request to the kStopped event, on an empty bus at
// the last switch's address, so the station spends nearly all its time waiting.
void BM_StopDuringWait(benchmark::State& state) {
  std::mt19937 random(11);
  double slowest = 0;
  for (auto _ : state) {
    sim::Setup setup;
    sim::Simulator simulator(setup);
    const KitFunctions kit = simulator.Kit();
    DongleHandle handle = kit.open();
    EnableI2cMode(kit, handle);
    using Clock = std::chrono::steady_clock;
    Clock::time_point stopped{};
    provision::StopRequest stop;
    provision::StationHooks hooks;
    hooks.report = [&](const provision::StationEvent& event) {
      if (event.kind == provision::StationEventKind::kStopped) stopped = Clock::now();
    };
    provision::Station station(kit, handle, stop, hooks, provision::StationSettings{});
    std::thread runner([&] {
      station.Run([] { return provision::Target{"Raum 1", Planned(), 0x40}; },
                  [](std::uint8_t, const provision::Target&) { return provision::Attempt{}; });
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300 + random() % 200));
    const Clock::time_point requested = Clock::now();
    stop.Request();
    runner.join();
    const double taken = std::chrono::duration<double>(stopped - requested).count();
    state.SetIterationTime(taken);
    slowest = std::max(slowest, taken);
    kit.close(handle);
  }
  state.counters["slowest_ms"] = slowest * 1000;
}
BENCHMARK(BM_StopDuringWait)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
