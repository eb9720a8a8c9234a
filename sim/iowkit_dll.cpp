// The simulator behind a substitute iowkit.dll: the five kit functions at
// their ordinals, plus the control functions of sim/sim_control.h. The
// simulator is built from the environment on the first call. With
// TKR_SIM_REPLAY naming a recording of tkr20 --record, the five functions
// answer from it instead, so a user's run can be reproduced in the window.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <variant>

#include "device/kit_replay.h"
#include "sim/host_path.h"
#include "sim/setup_text.h"
#include "sim/sim_control.h"
#include "sim/simulator.h"

namespace {

using tkr::DongleHandle;
using tkr::sim::Simulator;

// Stays null until an exported function first needs it. It is replaced as a whole, never changed
// in place, when a new set-up is configured.
std::unique_ptr<Simulator> g_simulator;
bool g_keepLog = false;  // what a test asked for, also for simulators built later

// Both ways of making a simulator, from the environment and from a text, pass through here, so
// g_keepLog overrides whatever keepLog the set-up holds.
std::unique_ptr<Simulator> Build(tkr::sim::Setup setup) {
  setup.keepLog = g_keepLog;
  return std::make_unique<Simulator>(std::move(setup));
}

tkr::sim::Setup SetupOrAbsentDongle() {
  tkr::sim::Setup setup;
  std::string error;
  if (tkr::sim::SetupFromEnvironment(setup, error)) return setup;
  // A broken set-up must not pass for a working dongle.
  std::fprintf(stderr, "iowkit.dll (simulated): %s; no dongle attached\n", error.c_str());
  // The failed set-up may already hold the statements before the bad one, so a fresh one is
  // returned instead.
  tkr::sim::Setup absent;
  absent.dongleAttached = false;
  return absent;
}

Simulator& Instance() {
  if (!g_simulator) g_simulator = Build(SetupOrAbsentDongle());
  return *g_simulator;
}

// The recording TKR_SIM_REPLAY names; an unreadable one holds no dongle.
tkr::KitReplay* Replay() {
  static const std::unique_ptr<tkr::KitReplay> replay = []() -> std::unique_ptr<tkr::KitReplay> {
    const char* path = std::getenv("TKR_SIM_REPLAY");
    if (path == nullptr || *path == '\0') return nullptr;
    std::ifstream in(tkr::sim::HostPath(path), std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "iowkit.dll (replay): the recording %s cannot be opened; no dongle attached\n", path);
      return std::make_unique<tkr::KitReplay>(tkr::Recording{});
    }
    auto parsed = tkr::ParseRecording(in);
    if (auto* error = std::get_if<tkr::RecordingError>(&parsed)) {
      std::fprintf(stderr,
                   "iowkit.dll (replay): the recording %s cannot be read at line %zu (%s); no dongle attached\n", path,
                   error->line, error->field.c_str());
      return std::make_unique<tkr::KitReplay>(tkr::Recording{});
    }
    // The window makes no second look along the bus, as the console tool does.
    return std::make_unique<tkr::KitReplay>(std::move(std::get<tkr::Recording>(parsed)),
                                            tkr::ReplayPassing::kOverProbes);
  }();
  return replay.get();
}

std::string MismatchText(const tkr::ReplayMismatch& mismatch) {
  return "call " + std::to_string(mismatch.index) + " differs from the recording: recorded " +
         (mismatch.recorded.empty() ? "nothing (the recording ends)" : mismatch.recorded) + ", this run " +
         (mismatch.actual.empty() ? "nothing" : mismatch.actual);
}

// Says once, on the console, where a replay went otherwise.
template <typename T>
T Replayed(T result) {
  static bool told = false;
  if (!told && Replay()->Mismatch()) {
    told = true;
    std::fprintf(stderr, "iowkit.dll (replay): %s\n", MismatchText(*Replay()->Mismatch()).c_str());
  }
  return result;
}

}  // namespace

extern "C" {

// What the latest open gave: the one dongle the kit's count and handle list hold.
static DongleHandle g_opened = nullptr;

DongleHandle SimKitOpen() { return g_opened = Replay() ? Replayed(Replay()->Open()) : Instance().Open(); }
void SimKitClose(DongleHandle handle) {
  if (Replay()) {
    Replay()->Close(handle);
    Replayed(0);
  } else {
    Instance().Close(handle);
  }
}
std::uint32_t SimKitRead(DongleHandle handle, std::uint32_t pipe, char* buffer, std::uint32_t length) {
  if (Replay()) return Replayed(Replay()->Read(handle, pipe, buffer, length));
  return Instance().Read(handle, pipe, buffer, length);
}
std::uint32_t SimKitWrite(DongleHandle handle, std::uint32_t pipe, char* buffer, std::uint32_t length) {
  if (Replay()) return Replayed(Replay()->Write(handle, pipe, buffer, length));
  return Instance().Write(handle, pipe, buffer, length);
}
std::uint32_t SimKitProductId(DongleHandle handle) {
  return Replay() ? Replayed(Replay()->ProductId(handle)) : Instance().ProductId(handle);
}
// The kit's count of the dongles its open opened, and the n-th of them (from 1).
std::uint32_t SimKitNumDevs() { return g_opened != nullptr ? 1 : 0; }
DongleHandle SimKitDeviceHandle(std::uint32_t number) { return number == 1 ? g_opened : nullptr; }

std::int32_t TkrSimConfigure(const char* setupText) {
  if (setupText == nullptr) {
    g_simulator.reset();
    Instance();
    return 1;
  }
  tkr::sim::Setup setup;
  std::string error;
  // The text is parsed into a local set-up first, so a refused text leaves the running simulator
  // untouched.
  if (!tkr::sim::ApplySetupText(setupText, setup, error)) {
    std::fprintf(stderr, "iowkit.dll (simulated): %s\n", error.c_str());
    return 0;
  }
  // The old simulator must be gone before the new one is built: the constructor remembers the
  // active simulator as its predecessor and would otherwise keep a pointer to a destroyed one.
  g_simulator.reset();
  g_simulator = Build(std::move(setup));
  return 1;
}

std::int32_t TkrSimReadMemory(std::uint8_t address, std::uint8_t* memory33) {
  const auto memory = Instance().Memory(address);
  if (!memory || memory33 == nullptr) return 0;
  std::memcpy(memory33, memory->data(), memory->size());
  return 1;
}

std::int32_t TkrSimWriteMemory(std::uint8_t address, const std::uint8_t* memory33) {
  if (memory33 == nullptr) return 0;
  tkr::DeviceBlock memory{};
  std::memcpy(memory.data(), memory33, memory.size());
  return Instance().SetMemory(address, memory) ? 1 : 0;
}

std::uint32_t TkrSimReadLog(char* buffer, std::uint32_t capacity) {
  const std::string text = Instance().LogText();
  if (buffer != nullptr && capacity > 0) {
    // One place is kept for the terminator. With a log of 10 characters and a capacity of 8, 7 are
    // copied, the terminator goes to index 7 and 10 is returned, which tells the caller that the
    // text was cut.
    const std::size_t copied = std::min<std::size_t>(text.size(), capacity - 1);
    std::memcpy(buffer, text.data(), copied);
    buffer[copied] = '\0';
  }
  return static_cast<std::uint32_t>(text.size());
}

void TkrSimGetCounters(TkrSimCounters* counters) {
  if (counters == nullptr) return;
  const tkr::sim::Counters& counts = Instance().Counts();
  counters->opens = counts.opens;
  counters->closes = counts.closes;
  // Counted from the sessions, not from the counters, so clearing the log does not reset it.
  counters->openHandles = Instance().OpenHandles();
  counters->productIds = counts.productIds;
  counters->writes = counts.writes;
  counters->reads = counts.reads;
  for (int i = 0; i < TKR_SIM_OPERATION_COUNT; ++i) counters->operations[i] = counts.operations[i];
}

void TkrSimClearLog() { Instance().ClearLog(); }

std::int32_t TkrSimReplayVerdict(char* buffer, std::uint32_t capacity) {
  const std::optional<tkr::ReplayMismatch> mismatch = Replay() ? Replay()->Verdict() : std::nullopt;
  const std::string text = mismatch ? MismatchText(*mismatch) : std::string();
  if (buffer != nullptr && capacity > 0) {
    const std::size_t copied = std::min<std::size_t>(text.size(), capacity - 1);
    std::memcpy(buffer, text.data(), copied);
    buffer[copied] = '\0';
  }
  return mismatch ? 1 : 0;
}

void TkrSimKeepLog(std::int32_t keep) {
  // The flag is set before Instance(), which may build the simulator in this very call; KeepLog
  // then covers one that already existed.
  g_keepLog = keep != 0;
  Instance().KeepLog(g_keepLog);
}

std::int32_t TkrSimPlug(std::uint8_t address, std::int32_t type, const std::uint8_t* memory33) {
  if (address == 0 || address % 2 != 0 || type > 0xFF) return 0;
  if (type < 0) return Instance().Unplug(address) ? 1 : 0;
  tkr::sim::SwitchSetup device{address, static_cast<std::uint8_t>(type), tkr::sim::DefaultMemory()};
  if (memory33 != nullptr) std::memcpy(device.memory.data(), memory33, device.memory.size());
  Instance().Plug(device);
  return 1;
}

}  // extern "C"
