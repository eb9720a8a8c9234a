// A simulated IO-Warrior56 in I2C mode with TKR20 wall switches on its bus,
// reached through the same five kit functions as the real dongle.
//
// Kit() is the kit table bound to this simulator: two simulators are two
// dongles, worked side by side. Every kit call is counted and logged,
// including calls with a null or closed handle: to the log file when the
// set-up names one, and in memory only while the set-up or KeepLog asks.
#pragma once

#include <array>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/kit.h"
#include "device/kit_forwarding.h"
#include "sim/setup.h"
#include "sim/simulated_switch.h"
#include "sim/transaction_log.h"

namespace tkr::sim {

struct Counters {
  int opens = 0;        // calls of open, successful or not
  int closes = 0;       // calls of close
  int productIds = 0;   // calls of the product-ID query
  int writes = 0;       // calls of write
  int reads = 0;        // calls of read
  std::array<int, kOperationCount> operations{};  // requests by kind, indexed by Operation
  int Of(Operation operation) const { return operations[static_cast<std::size_t>(operation)]; }
  int KitCalls() const { return opens + closes + productIds + writes + reads; }
};

class Simulator {
 public:
  explicit Simulator(Setup setup = DefaultSetup());
  ~Simulator();
  Simulator(const Simulator&) = delete;
  Simulator& operator=(const Simulator&) = delete;

  // The kit bound to this simulator.
  KitFunctions Kit() { return KitOf(*this); }

  // The kit functions, as Kit() calls them.
  DongleHandle Open();
  void Close(DongleHandle handle);
  std::uint32_t Read(DongleHandle handle, std::uint32_t pipe, char* buffer, std::uint32_t length);
  std::uint32_t Write(DongleHandle handle, std::uint32_t pipe, char* buffer, std::uint32_t length);
  std::uint32_t ProductId(DongleHandle handle);

  // What a test looks at or changes.
  std::optional<DeviceBlock> Memory(std::uint8_t address) const;
  bool SetMemory(std::uint8_t address, const DeviceBlock& memory);
  // A switch appears on the bus, in place of one at its address; or the
  // switch at an address leaves it (false when none sat there).
  void Plug(const SwitchSetup& device);
  bool Unplug(std::uint8_t address);
  // Called just before each request of the dongle runs, with its kind and
  // occurrence: a test's way to act at an exact point of a command.
  void OnRequest(std::function<void(Operation operation, int occurrence)> hook) { onRequest_ = std::move(hook); }
  bool I2cModeOn() const { return i2cMode_; }
  int OpenHandles() const;
  const Counters& Counts() const { return counters_; }
  // The in-memory log: empty unless kept.
  const std::vector<LogEntry>& Log() const { return log_; }
  std::string LogText() const;
  std::vector<std::vector<std::uint8_t>> WrittenReports() const;
  void ClearLog();  // the log and the counters; the fault occurrences keep counting
  void KeepLog(bool keep);  // from the next kit call on; off also empties the log
  std::uint32_t ReportSize() const { return reportSize_; }
  // Whether a reply waits to be read, as a device that pushes its replies
  // (the kernel driver's node) must know.
  bool ReplyPending() const { return pending_.has_value(); }

 private:
  struct Session {
    std::uint32_t number;
    bool open;
  };
  struct Reply {
    std::array<std::uint8_t, 64> bytes{};
    bool shortRead = false;
  };

  Session* FindOpen(DongleHandle handle);
  std::uint32_t HandleNumber(DongleHandle handle) const;
  bool Accepts(const std::uint8_t* report, std::uint32_t pipe, std::uint32_t length) const;
  std::optional<Reply> Execute(Operation operation, const std::uint8_t* report);
  Reply ExecuteWrite(const std::uint8_t* report);
  Reply ExecuteRead(const std::uint8_t* report);
  SimulatedSwitch* FindSwitch(std::uint8_t address);
  void Record(LogEntry entry);
  // The plug events due before a request of this kind and occurrence runs,
  // and those armed by it to fire some probes later.
  void FireBefore(Operation operation, int occurrence);
  void ArmAfter(Operation operation, int occurrence);
  void Fire(const PlugEvent& event);

  Setup setup_;
  std::uint32_t reportSize_;
  std::vector<SimulatedSwitch> switches_;
  std::vector<std::unique_ptr<Session>> sessions_;
  bool i2cMode_ = false;
  std::optional<Reply> pending_;
  std::array<int, kOperationCount> occurrences_{};
  std::vector<std::pair<int, PlugEvent>> armed_;  // probes still to come, event
  std::function<void(Operation, int)> onRequest_;
  Counters counters_;
  std::vector<LogEntry> log_;
  std::ofstream logFile_;
};

// Report size the simulated dongle uses for a product ID: 8 for the
// IO-Warrior40/24/28 IDs, 64 for the IO-Warrior56 and any other.
std::uint32_t SimulatedReportSize(std::uint32_t productId);

}  // namespace tkr::sim
