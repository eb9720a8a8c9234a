// The station's loop against the simulated bus, driven directly: which
// switch a round works on, when it may begin, what its events say, and how
// a stop ends it.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "block/config_block.h"
#include "device/i2c_transport.h"
#include "provision/station.h"
#include "sim/simulator.h"
#include "tests/support/test_blocks.h"

namespace tkr::test {
namespace {

using provision::StationEvent;
using provision::StationEventKind;
using provision::StopReason;
using Kinds = std::vector<StationEventKind>;

constexpr std::uint8_t kFirst = 0x40;
constexpr std::uint8_t kSecond = 0x42;

// What every round writes: slots of their own, so a block left as found
// never passes for it.
ConfigBlock Planned() { return BlockOf(0x11, {{{0x01, 0x02}, {0x03, 0x04}, {0x05, 0x06}, {0x07, 0x08}}}); }

sim::SwitchSetup Blank(std::uint8_t address) { return sim::SwitchSetup{address}; }

sim::SwitchSetup Holding(std::uint8_t address, const ConfigBlock& block) {
  return sim::SwitchSetup{address, sim::kDefaultSwitchType, ToDeviceOrder(block)};
}

// The operator's hands: at the n-th wait between probes a switch is pulled
// from `device.address`, a fresh one plugged in there, or the stop requested.
struct BusChange {
  enum Kind { kPlug, kPull, kStop };
  int pause;
  Kind kind;
  sim::SwitchSetup device{};
};
using Schedule = std::vector<BusChange>;

BusChange Plug(int pause, const sim::SwitchSetup& device) { return {pause, BusChange::kPlug, device}; }
BusChange Pull(int pause, std::uint8_t address) { return {pause, BusChange::kPull, Blank(address)}; }
BusChange Stop(int pause) { return {pause, BusChange::kStop}; }

struct Round {
  std::uint8_t address;
  int pause;  // the waits that had passed when it began
};

// A station over the simulated bus whose rounds write Planned() to targets
// "L1", "L2", ... Its waits are counted instead of slept (simulated time)
// unless a test lets it wait on its stop request for real.
class StationTest : public ::testing::Test {
 protected:
  StationTest() : simulator_(sim::Setup{}), handle_(kit_.open()) { EnableI2cMode(kit_, handle_); }
  ~StationTest() override { kit_.close(handle_); }

  // A fresh start for each case of a table: this bus, no events, no stop.
  void Bus(const std::vector<sim::SwitchSetup>& switches) {
    for (std::uint8_t address : {kFirst, kSecond}) simulator_.Unplug(address);
    for (const sim::SwitchSetup& device : switches) simulator_.Plug(device);
    simulator_.OnRequest([](sim::Operation, int) {});
    events_.clear();
    rounds_.clear();
    pauses_ = 0;
    stop_.Clear();
  }

  // Every event as reported, kept whole; a stop after 200 waits ends a
  // test whose switch never comes.
  provision::StationSummary Run(const Schedule& schedule, provision::StationSettings settings = {},
                                bool simulatedTime = true) {
    provision::StationHooks hooks;
    hooks.report = [this](const StationEvent& event) {
      events_.push_back(event);
      if (onEvent_) onEvent_(event);
    };
    if (simulatedTime) {
      hooks.pause = [this, &schedule](std::chrono::milliseconds) {
        ++pauses_;
        for (const BusChange& change : schedule) {
          if (change.pause == pauses_) Apply(change);
        }
        if (pauses_ >= 200) stop_.Request();
      };
    }
    provision::Station station(kit_, handle_, stop_, hooks, settings);
    int targets = 0;
    return station.Run(
        [&]() -> std::optional<provision::Target> {
          provision::Target target;
          target.location = "L";  // appended: GCC 12 misreads "L" + std::string as an overflow
          target.location += std::to_string(++targets);
          target.block = Planned();
          return target;
        },
        [this](std::uint8_t address, const provision::Target& target) {
          rounds_.push_back({address, pauses_});
          return provision::ProvisionSwitch(kit_, handle_, address, target.block);
        });
  }

  Kinds KindsSeen() const {
    Kinds kinds;
    for (const StationEvent& event : events_) kinds.push_back(event.kind);
    return kinds;
  }

  void Apply(const BusChange& change) {
    switch (change.kind) {
      case BusChange::kPlug: simulator_.Plug(change.device); break;
      case BusChange::kPull: simulator_.Unplug(change.device.address); break;
      case BusChange::kStop: stop_.Request(); break;
    }
  }

  sim::Simulator simulator_;
  const KitFunctions kit_ = simulator_.Kit();
  DongleHandle handle_;
  provision::StopRequest stop_;
  std::vector<StationEvent> events_;
  std::function<void(const StationEvent&)> onEvent_;
  std::vector<Round> rounds_;
  int pauses_ = 0;
};

// Waiting, found, written and verified, gone, waiting for the next.
TEST_F(StationTest, ARoundGoesFromWaitingToDone) {
  const provision::StationSummary summary = Run({Plug(3, Blank(kFirst)), Pull(6, kFirst), Stop(9)});
  EXPECT_EQ((Kinds{StationEventKind::kWaiting, StationEventKind::kFound, StationEventKind::kVerified,
                   StationEventKind::kRemoved, StationEventKind::kWaiting, StationEventKind::kStopped}),
            KindsSeen());
  ASSERT_EQ(6u, events_.size());
  EXPECT_EQ("L1", events_[2].location);
  EXPECT_EQ(kFirst, events_[2].address);
  EXPECT_EQ(Planned(), events_[2].planned);
  EXPECT_EQ(Planned(), events_[2].attempt->after);
  EXPECT_TRUE(events_[2].equal);
  EXPECT_EQ("L2", events_[4].location) << "the next target only once the switch is gone";
  EXPECT_EQ(StopReason::kRequested, events_[5].stop);
  EXPECT_EQ(1, simulator_.Counts().Of(sim::Operation::kBlockWrite));
  EXPECT_EQ(1, summary.switches);
  EXPECT_FALSE(summary.lastFailure);
}

// Two switches refuse the round; the next may begin only once both are gone,
// whichever of them the operator pulls first and whenever.
TEST_F(StationTest, AfterSeveralSwitchesTheNextRoundWaitsUntilAllAreGone) {
  const struct {
    const char* name;
    Schedule schedule;
  } cases[] = {
      {"the new switch pulled first, the old one later", {Pull(3, kSecond), Pull(10, kFirst), Plug(15, Blank(kFirst))}},
      {"the old switch pulled first, the new one later", {Pull(3, kFirst), Pull(10, kSecond), Plug(15, Blank(kFirst))}},
      {"both pulled at once", {Pull(10, kFirst), Pull(10, kSecond), Plug(15, Blank(kFirst))}},
  };
  for (const auto& test : cases) {
    Bus({Blank(kFirst), Blank(kSecond)});
    provision::StationSettings settings;
    settings.count = 1;
    Run(test.schedule, settings);
    ASSERT_EQ(1u, rounds_.size()) << test.name;
    EXPECT_EQ(kFirst, rounds_[0].address) << test.name;
    EXPECT_GE(rounds_[0].pause, 15) << test.name << ": a switch that stayed was worked on";
    EXPECT_EQ((Kinds{StationEventKind::kWaiting, StationEventKind::kFound, StationEventKind::kTwoSwitches,
                     StationEventKind::kRemoved, StationEventKind::kWaiting, StationEventKind::kFound,
                     StationEventKind::kVerified, StationEventKind::kStopped}),
              KindsSeen())
        << test.name;
    ASSERT_EQ(8u, events_.size()) << test.name;
    EXPECT_EQ((std::vector<std::uint8_t>{kFirst, kSecond}), events_[2].addresses) << test.name;
  }
}

// A switch still plugged in after its round is not worked on again: the
// next round waits for it to go, and a stop meanwhile ends the station.
TEST_F(StationTest, TheNextRoundWaitsUntilTheSwitchIsGone) {
  const struct {
    const char* name;
    Schedule schedule;
    Kinds kinds;
    std::vector<int> roundPauses;
  } cases[] = {
      {"pulled, then the next plugged in",
       {Pull(8, kFirst), Plug(12, Blank(kFirst))},
       {StationEventKind::kWaiting, StationEventKind::kFound, StationEventKind::kVerified, StationEventKind::kRemoved,
        StationEventKind::kWaiting, StationEventKind::kFound, StationEventKind::kVerified, StationEventKind::kStopped},
       {0, 12}},
      {"stopped while it stays",
       {Stop(5)},
       {StationEventKind::kWaiting, StationEventKind::kFound, StationEventKind::kVerified, StationEventKind::kStopped},
       {0}},
  };
  for (const auto& test : cases) {
    Bus({Blank(kFirst)});
    provision::StationSettings settings;
    settings.count = 2;
    Run(test.schedule, settings);
    EXPECT_EQ(test.kinds, KindsSeen()) << test.name;
    std::vector<int> roundPauses;
    for (const Round& round : rounds_) roundPauses.push_back(round.pause);
    EXPECT_EQ(test.roundPauses, roundPauses) << test.name;
  }
}

TEST_F(StationTest, ASwitchAlreadyConfiguredIsLeftAsItIs) {
  Bus({Holding(kFirst, Planned())});
  provision::StationSettings settings;
  settings.count = 1;
  const provision::StationSummary summary = Run({}, settings);
  EXPECT_EQ((Kinds{StationEventKind::kWaiting, StationEventKind::kFound, StationEventKind::kUnchanged,
                   StationEventKind::kStopped}),
            KindsSeen());
  EXPECT_EQ(0, simulator_.Counts().Of(sim::Operation::kBlockWrite));
  EXPECT_EQ(StopReason::kCount, events_.back().stop);
  EXPECT_FALSE(summary.lastFailure) << "unchanged is done";
}

// The switch reads back something else than was written: the round fails
// at the verification; the station ends there only when told to.
TEST_F(StationTest, AFailedVerificationIsReportedWithItsStep) {
  const struct {
    const char* name;
    bool stopOnFailure;
    Kinds kinds;
    StopReason reason;
  } cases[] = {
      {"going on", false,
       {StationEventKind::kWaiting, StationEventKind::kFound, StationEventKind::kFailed, StationEventKind::kRemoved,
        StationEventKind::kWaiting, StationEventKind::kStopped},
       StopReason::kRequested},
      {"stopping on failure", true,
       {StationEventKind::kWaiting, StationEventKind::kFound, StationEventKind::kFailed, StationEventKind::kStopped},
       StopReason::kFailure},
  };
  for (const auto& test : cases) {
    Bus({Blank(kFirst)});
    int reads = 0;  // the first reads the switch as found, the second reads back what was written
    simulator_.OnRequest([&](sim::Operation operation, int) {
      if (operation == sim::Operation::kBlockRead && ++reads == 2) simulator_.SetMemory(kFirst, {});
    });
    provision::StationSettings settings;
    settings.stopOnFailure = test.stopOnFailure;
    const provision::StationSummary summary = Run({Pull(3, kFirst), Stop(6)}, settings);
    EXPECT_EQ(test.kinds, KindsSeen()) << test.name;
    ASSERT_TRUE(summary.lastFailure) << test.name;
    EXPECT_EQ(provision::Step::kVerify, summary.lastFailure->step) << test.name;
    ASSERT_GE(events_.size(), 3u) << test.name;
    EXPECT_EQ(provision::Step::kVerify, events_[2].attempt->step) << test.name;
    EXPECT_FALSE(events_[2].equal) << test.name;
    EXPECT_EQ(test.reason, events_.back().stop) << test.name;
  }
}

// A stop requested from another thread (a window's button) ends a wait of
// the station at once: each wait is a minute long, so a station that still
// slept through its wait would miss the bound by far.
TEST_F(StationTest, AStopFromAnotherThreadEndsTheWaitAtOnce) {
  const struct {
    const char* name;
    std::vector<sim::SwitchSetup> bus;
    StationEventKind stopAfter;
    Kinds kinds;
  } cases[] = {
      {"waiting for a switch", {}, StationEventKind::kWaiting, {StationEventKind::kWaiting, StationEventKind::kStopped}},
      {"waiting for its removal",
       {Blank(kFirst)},
       StationEventKind::kVerified,
       {StationEventKind::kWaiting, StationEventKind::kFound, StationEventKind::kVerified, StationEventKind::kStopped}},
  };
  for (const auto& test : cases) {
    Bus(test.bus);
    std::promise<void> reached;
    onEvent_ = [&](const StationEvent& event) {
      if (event.kind == test.stopAfter) reached.set_value();
    };
    provision::StationSettings settings;
    settings.pollInterval = std::chrono::minutes(1);
    auto station = std::async(std::launch::async, [&] { return Run({}, settings, false); });
    reached.get_future().wait();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // most likely in its wait by now; either way it must end
    stop_.Request();
    const bool ended = station.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    EXPECT_TRUE(ended) << test.name << ": the wait went on after the stop";
    station.wait();
    EXPECT_EQ(test.kinds, KindsSeen()) << test.name;
    EXPECT_EQ(StopReason::kRequested, events_.back().stop) << test.name;
  }
}

// A front end may keep the events, or hand them to another thread, and read
// them after the round's attempt and target are long gone.
TEST_F(StationTest, EventsAreKeptAndReadOnAnotherThread) {
  Bus({Blank(kFirst)});
  provision::StationSettings settings;
  settings.count = 1;
  Run({}, settings);
  std::vector<StationEvent> kept = std::move(events_);
  events_.assign(3, StationEvent{});  // the station's own storage reused meanwhile
  auto read = std::async(std::launch::async, [kept = std::move(kept)]() -> std::optional<StationEvent> {
    for (const StationEvent& event : kept) {
      if (event.kind == StationEventKind::kVerified) return event;
    }
    return std::nullopt;
  });
  const std::optional<StationEvent> verified = read.get();
  ASSERT_TRUE(verified);
  EXPECT_EQ("L1", verified->location);
  ASSERT_TRUE(verified->attempt);
  EXPECT_EQ(kFirst, verified->attempt->address);
  EXPECT_EQ(ToDeviceOrder(Planned()), ToDeviceOrder(*verified->attempt->after));
  EXPECT_NE(verified->attempt->before, verified->attempt->after) << "a blank switch was found";
  EXPECT_EQ(Planned(), verified->planned);
}

}  // namespace
}  // namespace tkr::test
