// Host-side cost of the device link against the in-process simulator: an
// empty-bus scan (127 probes) and a block read plus write (3 transactions).
// Argument: 0 without, 1 with the simulator's in-memory transaction log.
#include <benchmark/benchmark.h>

#include "device/i2c_transport.h"
#include "device/wall_switch.h"
#include "sim/simulator.h"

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
  const KitFunctions& kit = sim::SimulatorKit();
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
  const KitFunctions& kit = sim::SimulatorKit();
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

}  // namespace

BENCHMARK_MAIN();
