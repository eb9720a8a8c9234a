/*
 * Answers the kit calls from memory: a write is checked, classified, counted and, in I2C mode, run
 * at once against the switches on the bus, leaving at most one reply, which the next accepted read
 * delivers and removes. Plug events and the request hook act just before a request runs; a fault
 * from the set-up can suppress the request or spoil its reply. A mode report has to come first,
 * since other reports are accepted without it but yield no reply. Each kit call ends by recording
 * itself, whether it succeeded or not.
 */
#include "sim/simulator.h"

#include <algorithm>

#include "device/i2c_transport.h"
#include "sim/host_path.h"
#include "sim/memory_file.h"

namespace tkr::sim {
namespace {

constexpr std::uint32_t kPipe = 1;
constexpr std::uint32_t kModeReportLength = 64;
constexpr std::uint8_t kModeReportId = 0x01;
constexpr std::uint8_t kWriteReportId = 0x02;
constexpr std::uint8_t kReadReportId = 0x03;
constexpr std::uint8_t kNotAcknowledged = 0x80;  // no slave answered its address
constexpr std::uint8_t kRequestTooLong = 0x40;   // the report cannot carry what was asked
constexpr std::uint8_t kCountMask = 0x3F;

// The low six bits of byte 1 count the bytes on the bus, address included. 02 C2 40 F0 gives 0xC2
// & 0x3F = 2, address plus register, so it is a select. Accepts has to pass the report first,
// because up to four bytes are read here.
Operation Classify(const std::uint8_t* report) {
  const std::uint8_t count = report[1] & kCountMask;
  switch (report[0]) {
    case kModeReportId:
      return Operation::kModeSwitch;
    case kWriteReportId:
      if (count == 2) return Operation::kSelect;
      if (count == 1 + 1 + kBlockSize && report[3] == kBlockRegister) return Operation::kBlockWrite;
      return Operation::kOtherWrite;
    case kReadReportId:
      // Bit 0 of the address byte is the read bit: 0x40 is a probe whatever its count, 0x41 a real
      // read.
      if ((report[2] & 1) == 0) return Operation::kProbe;
      // Reads are told apart by their count alone; the register pointer is not looked at.
      if (report[1] == 6) return Operation::kTypeRead;
      if (report[1] == kBlockSize) return Operation::kBlockRead;
      return Operation::kOtherRead;
    default:
      return Operation::kOtherWrite;
  }
}

std::vector<std::uint8_t> Bytes(const char* buffer, std::uint32_t length) {
  if (buffer == nullptr) return {};
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(buffer);
  return {bytes, bytes + length};
}

}  // namespace

std::uint32_t SimulatedReportSize(std::uint32_t productId) {
  switch (productId) {
    case kProductIoWarrior40:
    case kProductIoWarrior24:
    case kProductIoWarrior24Sag:
      return 8;
    default:
      return 64;
  }
}

// The report size is taken from setup_, not from the parameter, which has been moved from by then.
// This relies on setup_ being declared before reportSize_.
Simulator::Simulator(Setup setup)
    : setup_(std::move(setup)), reportSize_(SimulatedReportSize(setup_.productId)) {
  for (const SwitchSetup& device : setup_.switches) switches_.emplace_back(device);
  if (!setup_.memoryFile.empty()) LoadMemoryFile(setup_.memoryFile, switches_);
  if (!setup_.logFile.empty()) logFile_.open(HostPath(setup_.logFile), std::ios::trunc);
}

Simulator::~Simulator() = default;

DongleHandle Simulator::Open() {
  ++counters_.opens;
  DongleHandle handle = nullptr;
  if (setup_.dongleAttached) {
    // Sessions are never erased and sit behind unique_ptr, so a handle stays a distinct address
    // while the vector grows, and a closed one can still be named in the log.
    sessions_.push_back(std::make_unique<Session>(Session{static_cast<std::uint32_t>(sessions_.size() + 1), true}));
    handle = sessions_.back().get();
  }
  Record({Call::kOpen, 0, 0, 0, HandleNumber(handle), {}});
  return handle;
}

void Simulator::Close(DongleHandle handle) {
  ++counters_.closes;
  if (Session* session = FindOpen(handle)) {
    session->open = false;
    // There is one reply slot for all handles, so closing any open one drops the waiting reply.
    // Closing a handle twice only counts and logs.
    pending_.reset();
  }
  Record({Call::kClose, HandleNumber(handle), 0, 0, 0, {}});
}

std::uint32_t Simulator::ProductId(DongleHandle handle) {
  ++counters_.productIds;
  const std::uint32_t id = FindOpen(handle) != nullptr ? setup_.productId : 0;
  Record({Call::kProductId, HandleNumber(handle), 0, 0, id, {}});
  return id;
}

std::uint32_t Simulator::Write(DongleHandle handle, std::uint32_t pipe, char* buffer, std::uint32_t length) {
  ++counters_.writes;
  std::uint32_t result = 0;
  const auto* report = reinterpret_cast<const std::uint8_t*>(buffer);
  // A refused write returns 0 and counts as a call, but not as a request: it uses up no occurrence
  // and triggers no event.
  if (FindOpen(handle) != nullptr && Accepts(report, pipe, length)) {
    const Operation operation = Classify(report);
    const auto index = static_cast<std::size_t>(operation);
    ++counters_.operations[index];
    const int occurrence = ++occurrences_[index];
    // Events and hook run before Execute, so a switch unplugged here no longer answers this very
    // request.
    FireBefore(operation, occurrence);
    if (onRequest_) onRequest_(operation, occurrence);
    const std::optional<Fault> fault = FindFault(setup_.faults, operation, occurrence);
    // A new request discards a reply nobody has read.
    pending_.reset();
    if (fault && fault->kind == FaultKind::kShortWrite) {
      result = length - 1;  // the request never reached the bus
    } else {
      pending_ = Execute(operation, report);
      // Only the status byte is replaced, after the request has run: a block write given a status
      // fault has still changed the memory.
      if (pending_ && fault && fault->kind == FaultKind::kStatus) pending_->bytes[1] = fault->status;
      if (pending_ && fault && fault->kind == FaultKind::kShortRead) pending_->shortRead = true;
      result = length;
    }
    // Arming comes after FireBefore so that a probe does not count itself. With probesAfter 2, an
    // event armed by probe 3 fires just before probe 5.
    ArmAfter(operation, occurrence);
  }
  Record({Call::kWrite, HandleNumber(handle), pipe, length, result, Bytes(buffer, length)});
  return result;
}

std::uint32_t Simulator::Read(DongleHandle handle, std::uint32_t pipe, char* buffer, std::uint32_t length) {
  ++counters_.reads;
  std::uint32_t result = 0;
  // Without a pending reply the real kit would wait for one; the simulator
  // cannot, so it returns nothing at once.
  if (FindOpen(handle) != nullptr && buffer != nullptr && pipe == kPipe && length == reportSize_ && pending_) {
    // A short read delivers one byte less, 63 of 64, and still uses up the reply.
    result = pending_->shortRead ? length - 1 : length;
    std::copy_n(pending_->bytes.begin(), result, reinterpret_cast<std::uint8_t*>(buffer));
    pending_.reset();
  }
  Record({Call::kRead, HandleNumber(handle), pipe, length, result, Bytes(buffer, result)});
  return result;
}

bool Simulator::Accepts(const std::uint8_t* report, std::uint32_t pipe, std::uint32_t length) const {
  if (report == nullptr || pipe != kPipe) return false;
  if (length == reportSize_) return true;
  return length == kModeReportLength && report[0] == kModeReportId;  // the mode report is always 64 bytes
}

std::optional<Simulator::Reply> Simulator::Execute(Operation operation, const std::uint8_t* report) {
  if (operation == Operation::kModeSwitch) {
    // Any value other than 0x01 switches the mode off. Neither direction gives a reply.
    i2cMode_ = report[1] == 0x01;
    return std::nullopt;
  }
  if (!i2cMode_) return std::nullopt;  // I2C reports mean nothing outside the I2C mode
  if (report[0] == kWriteReportId) return ExecuteWrite(report);
  if (report[0] == kReadReportId) return ExecuteRead(report);
  return std::nullopt;
}

Simulator::Reply Simulator::ExecuteWrite(const std::uint8_t* report) {
  Reply reply;
  reply.bytes[0] = report[0];
  const std::uint8_t count = report[1] & kCountMask;  // address byte included
  // Two header bytes precede the address, so a 64-byte report carries a count up to 62 and an
  // 8-byte one up to 6. Zero is refused because count - 1 below would wrap.
  if (count == 0 || 2u + count > reportSize_) {
    reply.bytes[1] = kRequestTooLong;
    return reply;
  }
  // An odd address has the read bit set, and no switch acknowledges that in a write.
  SimulatedSwitch* device = (report[2] & 1) == 0 ? FindSwitch(report[2]) : nullptr;
  if (device == nullptr) {
    reply.bytes[1] = kNotAcknowledged;
    return reply;
  }
  // The switch gets the register index and the data, hence count without the address byte. The
  // file is saved only if the memory changed, not after a mere select.
  if (device->Write({report + 3, static_cast<std::size_t>(count - 1)}) && !setup_.memoryFile.empty()) {
    SaveMemoryFile(setup_.memoryFile, switches_);
  }
  reply.bytes[1] = count;
  return reply;
}

Simulator::Reply Simulator::ExecuteRead(const std::uint8_t* report) {
  Reply reply;
  reply.bytes[0] = report[0];
  const std::uint8_t count = report[1];
  // Unlike in a write, the count is not masked: with either of the top two bits set it exceeds
  // 0x3F and is refused.
  if (count > kCountMask || 2u + count > reportSize_) {
    reply.bytes[1] = kRequestTooLong;
    return reply;
  }
  // The address byte goes on the bus as given; a switch acknowledges its own
  // address in either form and sends what its register pointer points at.
  SimulatedSwitch* device = FindSwitch(report[2] & 0xFE);
  if (device == nullptr) {
    reply.bytes[1] = kNotAcknowledged;
    return reply;
  }
  device->Read({reply.bytes.data() + 2, count});
  reply.bytes[1] = count;
  return reply;
}

void Simulator::FireBefore(Operation operation, int occurrence) {
  for (const PlugEvent& event : setup_.plugEvents) {
    if (event.probesAfter == 0 && event.operation == operation && event.occurrence == occurrence) Fire(event);
  }
  if (operation != Operation::kProbe) return;
  // Events armed earlier count this probe; those whose count runs out fire.
  std::vector<PlugEvent> due;
  for (auto it = armed_.begin(); it != armed_.end();) {
    if (--it->first == 0) {
      due.push_back(it->second);
      it = armed_.erase(it);
    } else {
      ++it;
    }
  }
  // Due events fire in the order they were armed, so of two for one address the later decides.
  for (const PlugEvent& event : due) Fire(event);
}

void Simulator::ArmAfter(Operation operation, int occurrence) {
  for (const PlugEvent& event : setup_.plugEvents) {
    if (event.probesAfter > 0 && event.operation == operation && event.occurrence == occurrence) {
      armed_.emplace_back(event.probesAfter, event);
    }
  }
}

void Simulator::Fire(const PlugEvent& event) {
  if (event.plug) {
    Plug(event.device);
  } else {
    Unplug(event.device.address);
  }
}

void Simulator::Plug(const SwitchSetup& device) {
  // The newcomer starts with its register pointer at 0, even when it replaces a switch at the same
  // address. Pointers from FindSwitch do not survive this.
  Unplug(device.address);
  switches_.emplace_back(device);
}

bool Simulator::Unplug(std::uint8_t address) {
  const auto gone = std::remove_if(switches_.begin(), switches_.end(),
                                   [address](const SimulatedSwitch& device) { return device.Address() == address; });
  // Has to be worked out before erase, which invalidates the iterator.
  const bool found = gone != switches_.end();
  switches_.erase(gone, switches_.end());
  return found;
}

SimulatedSwitch* Simulator::FindSwitch(std::uint8_t address) {
  for (SimulatedSwitch& device : switches_) {
    if (device.Address() == address) return &device;
  }
  return nullptr;
}

Simulator::Session* Simulator::FindOpen(DongleHandle handle) {
  for (const auto& session : sessions_) {
    // The handle is compared, never dereferenced, so a null or unknown one simply finds nothing.
    if (session.get() == handle && session->open) return session.get();
  }
  return nullptr;
}

std::uint32_t Simulator::HandleNumber(DongleHandle handle) const {
  for (const auto& session : sessions_) {
    if (session.get() == handle) return session->number;
  }
  return 0;
}

int Simulator::OpenHandles() const {
  return static_cast<int>(std::count_if(sessions_.begin(), sessions_.end(), [](const auto& s) { return s->open; }));
}

std::optional<DeviceBlock> Simulator::Memory(std::uint8_t address) const {
  for (const SimulatedSwitch& device : switches_) {
    if (device.Address() == address) return device.Memory();
  }
  return std::nullopt;
}

bool Simulator::SetMemory(std::uint8_t address, const DeviceBlock& memory) {
  SimulatedSwitch* device = FindSwitch(address);
  if (device == nullptr) return false;
  // Bypasses the request path: nothing is counted or logged, and the memory file is not saved.
  device->SetMemory(memory);
  return true;
}

void Simulator::Record(LogEntry entry) {
  // Must precede the move below. The flush after each line keeps the file complete up to the last
  // call.
  if (logFile_.is_open()) logFile_ << FormatLogEntry(entry) << std::endl;
  if (setup_.keepLog) log_.push_back(std::move(entry));
}

std::string Simulator::LogText() const {
  std::string text;
  for (const LogEntry& entry : log_) text += FormatLogEntry(entry) + '\n';
  return text;
}

std::vector<std::vector<std::uint8_t>> Simulator::WrittenReports() const {
  std::vector<std::vector<std::uint8_t>> reports;
  for (const LogEntry& entry : log_) {
    // Refused writes are included; one with a null buffer appears as an empty report.
    if (entry.call == Call::kWrite) reports.push_back(entry.bytes);
  }
  return reports;
}

void Simulator::ClearLog() {
  log_.clear();
  counters_ = Counters{};
}

void Simulator::KeepLog(bool keep) {
  setup_.keepLog = keep;
  if (!keep) log_ = {};
}

}  // namespace tkr::sim
