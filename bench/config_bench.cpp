// Cost of the core paths behind a read-out, a transfer and the file commands,
// per operation: a block decoded into the panel model, the model encoded back
// into a block, and a block formatted as a .tkr file and parsed again. Each
// iteration runs every block of a small table; "per_op" is one block's time.
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "block/config_block.h"
#include "config/panel_model.h"
#include "config/tkr_format.h"
#include "tests/support/test_blocks.h"

namespace {

using namespace tkr;
using test::BlockOf;
using test::SlotBytes;

// Every mode, every kind of addressing, one and two rockers.
const std::array<ConfigBlock, 4>& Blocks() {
  static const std::array<ConfigBlock, 4> blocks = {
      // Dim both ways on all devices (B follows), scene 3 on group 2, 50 % on device 5.
      BlockOf(0x00, {{{0xFF, 0x00}, {0xFF, 0x00}, {0x85, 0x34}, {0x0A, 0xE5}}}),
      // One rocker: single-button dimming on device 5, stepping to scene 3 on group 2.
      BlockOf(0x01, {{{0x0B, 0x02}, {0x85, 0x35}, {0xFF, 0x01}, {0xFF, 0x01}}}),
      // On/off both ways, then dead-man on group 15 and on/off on device 63.
      BlockOf(0x00, {{{0xFF, 0x01}, {0xFF, 0x01}, {0x9F, 0x06}, {0x7F, 0x03}}}),
      // Scenes on the A sides, a fixed level and single-button on/off on the B sides.
      BlockOf(0x00, {{{0xFF, 0x74}, {0x00, 0xFE}, {0x83, 0xF5}, {0x81, 0x03}}}),
  };
  return blocks;
}

void PerBlock(benchmark::State& state) {
  const auto operations = static_cast<double>(state.iterations() * Blocks().size());
  state.counters["per_op"] = benchmark::Counter(operations, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void DecodeBlockIntoModel(benchmark::State& state) {
  for (auto _ : state) {
    for (const ConfigBlock& block : Blocks()) benchmark::DoNotOptimize(ModelOfBlock(block));
  }
  PerBlock(state);
}
BENCHMARK(DecodeBlockIntoModel);

void EncodeModelIntoBlock(benchmark::State& state) {
  std::vector<PanelModel> models;
  for (const ConfigBlock& block : Blocks()) models.push_back(ModelOfBlock(block));
  ConfigBlock block{};
  for (auto _ : state) {
    for (const PanelModel& model : models) {
      EncodeModel(model, block);
      benchmark::DoNotOptimize(block);
    }
  }
  PerBlock(state);
}
BENCHMARK(EncodeModelIntoBlock);

void FormatFile(benchmark::State& state) {
  for (auto _ : state) {
    for (const ConfigBlock& block : Blocks()) benchmark::DoNotOptimize(FormatTkrFile(block));
  }
  PerBlock(state);
}
BENCHMARK(FormatFile);

void ParseFile(benchmark::State& state) {
  std::vector<std::vector<std::uint8_t>> files;
  for (const ConfigBlock& block : Blocks()) files.push_back(FormatTkrFile(block));
  const ConfigBlock current{};
  for (auto _ : state) {
    for (const auto& file : files) benchmark::DoNotOptimize(ParseTkrFile(file, current));
  }
  PerBlock(state);
}
BENCHMARK(ParseFile);

}  // namespace

BENCHMARK_MAIN();
