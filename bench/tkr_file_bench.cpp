// Opening .tkr files of 100 MB: random bytes and zero bytes (refused at their
// start), and the worst case, a text file whose lines after the seventeenth
// are all read to check that they are text. Memory stays at one read buffer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "config/tkr_file.h"

namespace {

namespace fs = std::filesystem;
using namespace tkr;

constexpr std::size_t kFileSize = 100'000'000;

fs::path BenchFile(const std::string& name) { return fs::temp_directory_path() / ("tkr-bench-" + name + ".tkr"); }

// Writes the file once per run; `fill` gives the byte at each position.
template <typename Fill>
fs::path MakeFile(const std::string& name, Fill fill) {
  const fs::path path = BenchFile(name);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  std::string chunk;
  for (std::size_t written = 0; written < kFileSize; written += chunk.size()) {
    chunk.resize(std::min<std::size_t>(1 << 20, kFileSize - written));
    for (std::size_t i = 0; i < chunk.size(); ++i) chunk[i] = static_cast<char>(fill(written + i));
    out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
  }
  return path;
}

void Open(benchmark::State& state, const fs::path& path, TkrFileStatus expected) {
  ConfigBlock block{};
  for (auto _ : state) {
    const TkrFileResult result = LoadTkrFile(path, block);
    if (result.status != expected) state.SkipWithError(("unexpected result: " + result.Cause()).c_str());
  }
  state.counters["file_MB"] = static_cast<double>(fs::file_size(path)) / 1e6;
  fs::remove(path);
}

void RandomBytes(benchmark::State& state) {
  std::mt19937 random(1);
  Open(state, MakeFile("random", [&random](std::size_t) { return random(); }), TkrFileStatus::kRefusedContent);
}
BENCHMARK(RandomBytes)->Unit(benchmark::kMicrosecond);

void ZeroBytes(benchmark::State& state) {
  Open(state, MakeFile("zeros", [](std::size_t) { return 0; }), TkrFileStatus::kRefusedContent);
}
BENCHMARK(ZeroBytes)->Unit(benchmark::kMicrosecond);

void TextToTheEnd(benchmark::State& state) {
  static constexpr char kLine[] = "00;00\n";
  Open(state, MakeFile("text", [](std::size_t at) { return kLine[at % 6]; }), TkrFileStatus::kOk);
}
BENCHMARK(TextToTheEnd)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
