// The journal at the size of a large building (figures, not a test):
//  - what plan check does with a plan of 10,000 locations and a journal of
//    100,000 lines: the plan read, the journal read into its index, each
//    location's state looked up;
//  - what --next does on them: the same up to the first open location;
//  - one round of the loop on them, from "found" to the journal line synced:
//    the next location, the check for a switch already configured, detect,
//    read, write, verify, the append with fsync;
//  - how much a station's memory grows while it waits through 10^6 probes
//    (the kit observer of the console tool between the station and the kit).
// The peak memory of whole tkr20 runs is measured by scripts/measure_journal.sh.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <unistd.h>

#include "cli/station_source.h"
#include "device/i2c_transport.h"
#include "device/kit_observer.h"
#include "provision/journal.h"
#include "provision/plan.h"
#include "provision/plan_status.h"
#include "provision/provisioning.h"
#include "provision/station.h"
#include "sim/simulator.h"

namespace {

using namespace tkr;

constexpr int kLocations = 10000;
constexpr int kJournalLines = 100000;

std::string PlanText() {
  std::string plan = "location;rockers;1A;2A;address;note\n";
  for (int i = 0; i < kLocations; ++i) {
    plan += "Raum " + std::to_string(i) + ";2;mode=dim-1-button address=device:" + std::to_string(i % 64) +
            ";mode=go-to-scene scene=" + std::to_string(i % 16) + " address=group:" + std::to_string(i % 16) +
            ";0x40;Etage " + std::to_string(i / 40) + "\n";
  }
  return plan;
}

const auto kNoFiles = [](const std::string&, ConfigBlock&) { return std::string("no files in this plan"); };

// A folder of the benchmark's own with the plan's journal: lines for the
// first 9,000 locations in random order, most of them verified.
class Building {
 public:
  Building() : folder_(std::filesystem::temp_directory_path() / ("tkr-journal-bench-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    plan_ = provision::ReadPlan(text_, kNoFiles);
    std::mt19937 random(24);
    std::string journal = std::string(provision::kJournalHeader) + "\n";
    for (int n = 0; n < kJournalLines; ++n) {
      const provision::PlanRow& row = plan_.rows[random() % 9000];
      const bool verified = n >= kJournalLines - 9000 || random() % 4 != 0;
      journal += provision::FormatJournalLine({provision::FormatUtc(1797439212 + n), row.location, "0000A1B2", 0x40,
                                               verified ? "verified" : "failed:verify", ConfigBlock{}, row.block,
                                               "1.0.0"});
    }
    // Every one of the 9,000 done at the end, so --next finds location 9,000.
    for (int i = 0; i < 9000; ++i) {
      const provision::PlanRow& row = plan_.rows[i];
      journal += provision::FormatJournalLine({provision::FormatUtc(1797539212 + i), row.location, "0000A1B2", 0x40,
                                               "verified", ConfigBlock{}, row.block, "1.0.0"});
    }
    std::ofstream(JournalPath(), std::ios::binary) << journal;
  }
  ~Building() { std::filesystem::remove_all(folder_); }

  const std::string& Text() const { return text_; }
  const provision::Plan& Plan() const { return plan_; }
  FilePath JournalPath() const { return (folder_ / "plan.journal.csv").native(); }

 private:
  std::filesystem::path folder_;
  std::string text_ = PlanText();
  provision::Plan plan_;
};

Building& TheBuilding() {
  static Building building;
  return building;
}

void BM_PlanCheck(benchmark::State& state) {
  Building& building = TheBuilding();
  for (auto _ : state) {
    const provision::Plan plan = provision::ReadPlan(building.Text(), kNoFiles);
    provision::Journal journal(building.JournalPath());
    journal.Load();
    int done = 0;
    for (const provision::PlanRow& row : plan.rows) {
      done += provision::StateOf(journal.Text(), row.location, row.block) == provision::LocationState::kDone;
      benchmark::DoNotOptimize(provision::LastEntry(journal.Text(), row.location));
    }
    benchmark::DoNotOptimize(done);
  }
}
BENCHMARK(BM_PlanCheck)->Unit(benchmark::kMillisecond);

void BM_Next(benchmark::State& state) {
  Building& building = TheBuilding();
  for (auto _ : state) {
    const provision::Plan plan = provision::ReadPlan(building.Text(), kNoFiles);
    provision::Journal journal(building.JournalPath());
    long holder = 0;
    journal.OpenForRun(holder);
    benchmark::DoNotOptimize(provision::NextOpenRow(plan, journal.Text()));
  }
}
BENCHMARK(BM_Next)->Unit(benchmark::kMillisecond);

void BM_LoopRound(benchmark::State& state) {
  Building& building = TheBuilding();
  const std::filesystem::path copy = building.JournalPath() + ".round";
  std::filesystem::copy_file(building.JournalPath(), copy, std::filesystem::copy_options::overwrite_existing);
  provision::Journal journal(copy.native());
  long holder = 0;
  journal.OpenForRun(holder);
  sim::Setup setup;
  setup.keepLog = false;
  setup.switches.push_back({0x40, 13, {}});
  sim::Simulator simulator(setup);
  const KitFunctions kit = simulator.Kit();
  DongleHandle handle = kit.open();
  EnableI2cMode(kit, handle);
  for (auto _ : state) {
    state.PauseTiming();
    simulator.SetMemory(0x40, {});
    state.ResumeTiming();
    const provision::PlanRow* row = provision::NextOpenRow(building.Plan(), journal.Text());
    provision::Attempt attempt = provision::IdentifySwitch(kit, handle, 0x40);
    benchmark::DoNotOptimize(provision::ConfiguredAs(building.Plan(), journal.Text(), *attempt.before));
    attempt = provision::WriteIdentified(kit, handle, attempt, row->block);
    // Journalled as a failure, so that every round has the same next location.
    journal.Append({provision::FormatUtc(0), row->location, "0000A1B2", 0x40, "failed:verify", attempt.before,
                    attempt.after, "1.0.0"});
  }
  kit.close(handle);
  std::filesystem::remove(copy);
}
BENCHMARK(BM_LoopRound)->Unit(benchmark::kMillisecond);

long ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

void BM_StationWaitingMemory(benchmark::State& state) {
  sim::Setup setup;
  setup.keepLog = false;
  sim::Simulator simulator(setup);
  KitObserver observer(simulator.Kit(), nullptr);
  const KitFunctions& kit = observer.Kit();
  DongleHandle handle = kit.open();
  EnableI2cMode(kit, handle);
  const long probes = state.range(0);
  long growth = 0;
  for (auto _ : state) {
    long pauses = 0;
    long before = 0;
    provision::StopRequest stop;
    provision::StationHooks hooks;
    hooks.pause = [&](std::chrono::milliseconds) {
      if (++pauses == 10000) before = ResidentKiB();  // after the first allocations settled
      if (pauses == probes) stop.Request();
    };
    provision::StationSettings settings;
    provision::Station station(kit, handle, stop, hooks, settings);
    const provision::Target target{"Raum 1", ConfigBlock{}, 0x40};
    station.Run([&]() -> std::optional<provision::Target> { return target; },
                [](std::uint8_t, const provision::Target&) { return provision::Attempt{}; });
    growth = ResidentKiB() - before;
  }
  state.counters["probes"] = static_cast<double>(probes);
  state.counters["rss_growth_KiB"] = static_cast<double>(growth);
  kit.close(handle);
}
BENCHMARK(BM_StationWaitingMemory)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
