// Host-side cost of the device link against the in-process simulator: an
// empty-bus scan (127 probes) and a block read plus write (3 transactions).
// Argument: 0 without, 1 with the simulator's in-memory transaction log.
// On Linux the same again through the Linux kit, whose fake iowarrior node
// hands each request to the simulator: write, poll, read per transaction;
// and what a connect costs with and without the settle window at open.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>

#include "device/i2c_transport.h"
#include "device/wall_switch.h"
#include "sim/simulator.h"
#ifdef __linux__
#include "device/kit_linux.h"
#include "sim/fake_iowarrior.h"
#include "sim/fake_sysfs.h"
#endif

namespace {

using namespace tkr;

sim::Setup BenchSetup(bool withSwitch, bool keepLog) {
  sim::Setup setup = withSwitch ? sim::DefaultSetup() : sim::Setup{};
  setup.keepLog = keepLog;
  return setup;
}

void PerTransaction(benchmark::State& state, int transactionsPerIteration) {
  state.counters["per_transaction"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * transactionsPerIteration,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void EmptyBusScan(benchmark::State& state) {
  sim::Simulator simulator(BenchSetup(false, state.range(0) != 0));
  const KitFunctions kit = simulator.Kit();
  DongleHandle handle = kit.open();
  EnableI2cMode(kit, handle);
  for (auto _ : state) {
    benchmark::DoNotOptimize(FindSwitch(kit, handle));
    if (state.range(0) != 0) simulator.ClearLog();
  }
  PerTransaction(state, kProbedAddressCount);
}
BENCHMARK(EmptyBusScan)->Arg(0)->Arg(1);

void BlockReadAndWrite(benchmark::State& state) {
  sim::Simulator simulator(BenchSetup(true, state.range(0) != 0));
  const KitFunctions kit = simulator.Kit();
  DongleHandle handle = kit.open();
  EnableI2cMode(kit, handle);
  DeviceBlock device{};
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReadConfigBlock(kit, handle, 0x40, device));
    benchmark::DoNotOptimize(WriteConfigBlock(kit, handle, 0x40, ToKeySideOrder(device)));
    if (state.range(0) != 0) simulator.ClearLog();
  }
  PerTransaction(state, 3);  // select, block read request, block write
}
BENCHMARK(BlockReadAndWrite)->Arg(0)->Arg(1);

#ifdef __linux__
// One dongle in a temporary sysfs tree, its fake node joined to a simulator
// without log, opened through the Linux kit and in I2C mode.
struct LinuxRig {
  explicit LinuxRig(bool withSwitch) : simulator(BenchSetup(withSwitch, false)) {
    sysfs.Add({});
    kernel.AddNode({"iowarrior1", sim::Iowarrior56Info(), 0, &simulator});
    kit = std::make_unique<LinuxKit>(LinuxKitOptions{kernel.Calls(sysfs.Root()), {}, kDefaultReplyTimeoutMs, {}});
    handle = kit->Kit().open();
    EnableI2cMode(kit->Kit(), handle);
  }
  sim::Simulator simulator;
  sim::FakeSysfs sysfs;
  sim::FakeKernel kernel;
  std::unique_ptr<LinuxKit> kit;
  DongleHandle handle = nullptr;
};

// One select report written and its reply read through the kit table: the
// backend's own share of a transaction.
void LinuxKitTransaction(benchmark::State& state) {
  LinuxRig rig(true);
  const KitFunctions kit = rig.kit->Kit();
  for (auto _ : state) {
    char report[64] = {0x02, static_cast<char>(0xC2), 0x40, static_cast<char>(0xF0)};
    benchmark::DoNotOptimize(kit.write(rig.handle, kSpecialModePipe, report, 64));
    benchmark::DoNotOptimize(kit.read(rig.handle, kSpecialModePipe, report, 64));
  }
  PerTransaction(state, 1);
}
BENCHMARK(LinuxKitTransaction);

void LinuxKitEmptyBusScan(benchmark::State& state) {
  LinuxRig rig(false);
  for (auto _ : state) benchmark::DoNotOptimize(FindSwitch(rig.kit->Kit(), rig.handle));
  PerTransaction(state, kProbedAddressCount);
}
BENCHMARK(LinuxKitEmptyBusScan);

void LinuxKitBlockReadAndWrite(benchmark::State& state) {
  LinuxRig rig(true);
  const KitFunctions kit = rig.kit->Kit();
  DeviceBlock device{};
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReadConfigBlock(kit, rig.handle, 0x40, device));
    benchmark::DoNotOptimize(WriteConfigBlock(kit, rig.handle, 0x40, ToKeySideOrder(device)));
  }
  PerTransaction(state, 3);
}
BENCHMARK(LinuxKitBlockReadAndWrite);

// A connect as the console tool makes it: discovery, open with its drain,
// product ID, I2C mode on, close. A poll with nothing ready waits its
// time-out out, as the driver's would. Arguments: the settle window in ms
// (0: one immediate look, as a drain without a window), replies held in
// the dongle.
void LinuxKitConnect(benchmark::State& state) {
  sim::Simulator simulator(BenchSetup(true, false));
  sim::FakeSysfs sysfs;
  sim::FakeKernel kernel;
  sysfs.Add({});
  sim::FakeNode& node = kernel.AddNode({"iowarrior1", sim::Iowarrior56Info(), 0, &simulator});
  SystemCalls calls = kernel.Calls(sysfs.Root());
  calls.poll = [fake = calls.poll](pollfd* fds, nfds_t count, int timeoutMs) {
    const int ready = fake(fds, count, timeoutMs);
    if (ready == 0 && timeoutMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs));
    return ready;
  };
  LinuxKit kit(LinuxKitOptions{calls, {}, kDefaultReplyTimeoutMs, {}, static_cast<int>(state.range(0))});
  const KitFunctions functions = kit.Kit();
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < state.range(1); ++i) node.HoldInDongle({0x02, 0x80});
    state.ResumeTiming();
    DongleHandle handle = functions.open();
    benchmark::DoNotOptimize(functions.productId(handle));
    EnableI2cMode(functions, handle);
    functions.close(handle);
  }
}
BENCHMARK(LinuxKitConnect)
    ->Args({0, 0})
    ->Args({kSettleWindowMs, 0})
    ->Args({kSettleWindowMs, sim::kDriverWritesInFlight})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
#endif

}  // namespace

BENCHMARK_MAIN();
