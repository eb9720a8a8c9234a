// The station's loop against the simulated bus, driven directly: which
// switch a round works on, and when it may begin.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "device/i2c_transport.h"
#include "provision/station.h"
#include "sim/simulator.h"

namespace tkr::test {
namespace {

using provision::StationEvent;
using provision::StationEventKind;

// The operator's hands: at the n-th wait between probes a switch is pulled
// from `address`, or a fresh one plugged in there.
struct BusChange {
  int pause;
  std::uint8_t address;
  bool plug;
};
using Schedule = std::vector<BusChange>;

struct Round {
  std::uint8_t address;
  int pause;  // the waits that had passed when it began
};

struct StationRun {
  std::vector<StationEventKind> events;
  std::vector<Round> rounds;
};

// Runs a station for `count` switches over a bus that starts with
// `addresses` and changes as `schedule` says; stops after 200 waits.
StationRun RunStation(const std::vector<std::uint8_t>& addresses, const Schedule& schedule, int count) {
  sim::Setup setup;
  for (std::uint8_t address : addresses) setup.switches.push_back(sim::SwitchSetup{address});
  sim::Simulator simulator(std::move(setup));
  const KitFunctions kit = simulator.Kit();
  DongleHandle handle = kit.open();
  EnableI2cMode(kit, handle);

  StationRun run;
  int pauses = 0;
  provision::StationHooks hooks;
  hooks.report = [&](const StationEvent& event) { run.events.push_back(event.kind); };
  hooks.pause = [&](std::chrono::milliseconds) {
    ++pauses;
    for (const BusChange& change : schedule) {
      if (change.pause != pauses) continue;
      if (change.plug) {
        simulator.Plug(sim::SwitchSetup{change.address});
      } else {
        simulator.Unplug(change.address);
      }
    }
  };
  hooks.stopRequested = [&] { return pauses >= 200; };
  provision::StationSettings settings;
  settings.count = count;
  provision::Station station(kit, handle, hooks, settings);
  int targets = 0;
  station.Run([&]() -> std::optional<provision::Target> {
                provision::Target target;
                target.location = "L";  // appended: GCC 12 misreads "L" + std::string as an overflow
                target.location += std::to_string(++targets);
                return target;
              },
              [&](std::uint8_t address, const provision::Target&) {
                run.rounds.push_back({address, pauses});
                provision::Attempt attempt;
                attempt.result = provision::Attempt::Result::kVerified;
                attempt.address = address;
                return attempt;
              });
  kit.close(handle);
  return run;
}

// Two switches refuse the round; the next may begin only once both are gone,
// whichever of them the operator pulls first and whenever.
TEST(StationTest, AfterSeveralSwitchesTheNextRoundWaitsUntilAllAreGone) {
  const struct {
    const char* name;
    Schedule schedule;
  } cases[] = {
      {"the new switch pulled first, the old one later", {{3, 0x42, false}, {10, 0x40, false}, {15, 0x40, true}}},
      {"the old switch pulled first, the new one later", {{3, 0x40, false}, {10, 0x42, false}, {15, 0x40, true}}},
      {"both pulled at once", {{10, 0x40, false}, {10, 0x42, false}, {15, 0x40, true}}},
  };
  for (const auto& test : cases) {
    const StationRun run = RunStation({0x40, 0x42}, test.schedule, 1);
    ASSERT_EQ(1u, run.rounds.size()) << test.name;
    EXPECT_EQ(0x40, run.rounds[0].address) << test.name;
    EXPECT_GE(run.rounds[0].pause, 15) << test.name << ": a switch that stayed was worked on";
    EXPECT_EQ((std::vector<StationEventKind>{StationEventKind::kWaiting, StationEventKind::kFound,
                                             StationEventKind::kTwoSwitches, StationEventKind::kRemoved,
                                             StationEventKind::kWaiting, StationEventKind::kFound,
                                             StationEventKind::kVerified, StationEventKind::kStopped}),
              run.events)
        << test.name;
  }
}

}  // namespace
}  // namespace tkr::test
