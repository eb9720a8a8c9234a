#include "device/kit_linux.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "device/i2c_transport.h"
#include "device/iowarrior_info.h"
#include "device/transaction.h"

namespace tkr {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint32_t kVendorCodeMercenaries = 0x07C0;
constexpr std::uint32_t kSpecialModeInterfaceNumber = 1;
// The driver keeps 15 replies and the dongle a few more; more than this, or
// replies coming for longer, mean a device that never stops sending, and
// open gives up reading them away rather than be held for ever.
constexpr int kMaxStaleReplies = 64;
constexpr auto kMaxDrainTime = std::chrono::milliseconds(250);

const SystemCalls* g_calls = nullptr;

std::string ErrorText(int error) { return std::strerror(error); }

SystemCalls MakeRealSystemCalls() {
  SystemCalls calls;
  calls.open = [](const char* path, int flags) { return ::open(path, flags); };
  calls.close = [](int fd) { return ::close(fd); };
  calls.read = [](int fd, void* buffer, std::size_t length) { return ::read(fd, buffer, length); };
  calls.write = [](int fd, const void* buffer, std::size_t length) { return ::write(fd, buffer, length); };
  calls.poll = [](pollfd* fds, nfds_t count, int timeoutMs) { return ::poll(fds, count, timeoutMs); };
  calls.ioctl = [](int fd, unsigned long request, void* argument) { return ::ioctl(fd, request, argument); };
  return calls;
}

}  // namespace

const SystemCalls& RealSystemCalls() {
  static const SystemCalls calls = MakeRealSystemCalls();
  return calls;
}

const SystemCalls& DefaultSystemCalls() { return g_calls != nullptr ? *g_calls : RealSystemCalls(); }

// g_calls points at this object's own copy, so the object must stay in place, and nested scopes
// must end in reverse order for each to restore what it found.
ScopedSystemCalls::ScopedSystemCalls(SystemCalls calls) : calls_(std::move(calls)), previous_(g_calls) {
  g_calls = &calls_;
}

ScopedSystemCalls::~ScopedSystemCalls() { g_calls = previous_; }

struct LinuxKit::Session {
  int fd = -1;
  std::string node;
  IowInfo info;
  Clock::time_point deadline;  // of the transfer under way
  DongleFault broken;          // time-out or unplug: no more transfers
  std::array<std::uint8_t, 2> request{};  // report ID and count of the request written last
};

LinuxKit::LinuxKit(LinuxKitOptions options) : options_(std::move(options)) {}

LinuxKit::~LinuxKit() {
  for (const auto& session : sessions_) options_.calls.close(session->fd);
}

Discovery LinuxKit::Discover() const { return DiscoverDongles(options_.calls.sysfsRoot); }

void LinuxKit::Trace(const std::string& line) const {
  if (options_.trace) options_.trace(line);
}

DongleFault LinuxKit::OpenFault(DongleFaultKind kind, const std::string& node, int error) const {
  DongleFault fault;
  fault.kind = kind;
  fault.node = node;
  if (error != 0) fault.detail = ErrorText(error);
  return fault;
}

namespace {

DongleFaultKind OpenErrorKind(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return DongleFaultKind::kNoPermission;
    case EBUSY:
      return DongleFaultKind::kBusy;
    case ENODEV:
    case ENXIO:
      return DongleFaultKind::kNoDongle;  // gone since sysfs listed it
    case ENOENT:
      return DongleFaultKind::kNodeMissing;
    default:
      return DongleFaultKind::kOpenFailed;
  }
}

std::string InfoText(const IowInfo& info) {
  // The longest text has 64 characters, with eight hex digits and two ten-digit numbers, so it
  // fits with its NUL.
  char text[96];
  std::snprintf(text, sizeof text, "product 0x%04X, interface %u, report size %u", static_cast<unsigned>(info.product),
                static_cast<unsigned>(info.interfaceNumber), static_cast<unsigned>(info.reportSize));
  return text;
}

bool IsOurInterface(const IowInfo& info) {
  return info.vendor == kVendorCodeMercenaries && info.product == kProductIoWarrior56 &&
         info.interfaceNumber == kSpecialModeInterfaceNumber && info.reportSize == kMaxReportSize;
}

}  // namespace

DongleHandle LinuxKit::Open() {
  fault_ = {};
  const Discovery discovery = Discover();
  for (const DongleNode& d : discovery.dongles) {
    Trace("sysfs: " + d.name + " is interface 01 of 07c0:1503 at USB " + d.usbPath + ", serial " +
          (d.serial.empty() ? "unknown" : d.serial));
  }
  if (discovery.dongles.empty()) Trace("sysfs: " + std::to_string(discovery.onUsb) + " IO-Warrior56 on USB, no node");
  const Pick pick = PickDongle(discovery, options_.selector);
  if (pick.fault) {
    fault_ = pick.fault;
    return nullptr;
  }
  return OpenNode(*pick.dongle);
}

DongleHandle LinuxKit::OpenNode(const DongleNode& dongle) {
  const std::string& node = dongle.node;
  const int fd = options_.calls.open(node.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    Trace("open " + node + ": " + ErrorText(error));
    fault_ = OpenFault(OpenErrorKind(error), node, error);
    return nullptr;
  }
  Trace("open " + node + ": ok");

  IowInfoBytes bytes{};
  if (options_.calls.ioctl(fd, kIowGetInfo, bytes.data()) < 0) {
    const int error = errno;
    options_.calls.close(fd);
    fault_ = OpenFault(DongleFaultKind::kOpenFailed, node, error);
    return nullptr;
  }
  auto session = std::make_unique<Session>(Session{fd, node, DecodeIowInfo(bytes), {}, {}});
  Trace("IOW_GETINFO: " + InfoText(session->info) + ", serial " +
        (session->info.serial.empty() ? "none" : session->info.serial));
  // The driver cuts a serial number to 8 characters and gives none when it is
  // shorter; sysfs has it whole, as --dongle SERIAL matches it.
  if (!dongle.serial.empty()) session->info.serial = dongle.serial;
  if (!IsOurInterface(session->info)) {
    options_.calls.close(fd);
    fault_ = OpenFault(DongleFaultKind::kWrongInterface, node, 0);
    fault_.detail = InfoText(session->info);
    return nullptr;
  }
  const int stale = Drain(*session);
  if (stale < 0) {
    options_.calls.close(fd);
    return nullptr;
  }
  if (stale > 0) Trace("read away " + std::to_string(stale) + " stale replies");
  sessions_.push_back(std::move(session));
  return sessions_.back().get();
}

std::vector<DongleNode> LinuxKit::ListDongles() {
  Discovery found = Discover();
  for (DongleNode& dongle : found.dongles) {
    if (DongleHandle handle = OpenNode(dongle)) {
      dongle.serial = SerialOf(handle);
      Close(handle);
    }
  }
  fault_ = {};
  return found.dongles;
}

// Reads until the node has stayed quiet for a settle window, since replies
// still in the dongle come only after the open. Returns how many were read
// away, or -1 when the node failed.
int LinuxKit::Drain(Session& session) {
  std::uint8_t report[kMaxReportSize];
  const Clock::time_point giveUp = Clock::now() + kMaxDrainTime;
  int stale = 0;
  while (stale < kMaxStaleReplies && Clock::now() < giveUp) {
    pollfd entry{session.fd, POLLIN, 0};
    const int ready = options_.calls.poll(&entry, 1, options_.settleMs);
    if (ready == 0) return stale;  // quiet for a whole window
    const ssize_t n = ready > 0 ? options_.calls.read(session.fd, report, sizeof report) : ready;  // poll set errno
    if (n > 0) {
      ++stale;
    } else if (n < 0 && errno != EINTR && errno != EAGAIN) {  // EAGAIN: the driver was busy
      Fail(session, TransferStep::kRead, errno);
      return -1;
    }
  }
  Trace("the dongle keeps sending: gave up reading its replies away after " + std::to_string(stale));
  return stale;
}

void LinuxKit::Close(DongleHandle handle) {
  fault_ = {};
  const auto it = std::find_if(sessions_.begin(), sessions_.end(), [&](const auto& s) { return s.get() == handle; });
  if (it == sessions_.end()) return;
  options_.calls.close((*it)->fd);
  sessions_.erase(it);
}

LinuxKit::Session* LinuxKit::Find(DongleHandle handle) const {
  // Compares addresses without looking behind the handle, so null or an unknown handle gives
  // nullptr.
  for (const auto& session : sessions_) {
    if (session.get() == handle) return session.get();
  }
  return nullptr;
}

std::string LinuxKit::SerialOf(DongleHandle handle) const {
  const Session* session = Find(handle);
  return session != nullptr ? session->info.serial : std::string();
}

std::uint32_t LinuxKit::ProductId(DongleHandle handle) {
  fault_ = {};
  const Session* session = Find(handle);
  // For product 0 ReportSizeOfProduct returns 0, so a transaction on an unknown handle fails
  // before any bus traffic.
  return session != nullptr ? session->info.product : 0;
}

// Only ENODEV marks the session as broken here; after another error the next transfer is tried
// again. The result is false in both cases, so AwaitReady can return it directly.
bool LinuxKit::Fail(Session& session, TransferStep step, int error) {
  fault_ = {};
  fault_.kind = error == ENODEV ? DongleFaultKind::kUnplugged : DongleFaultKind::kTransferFailed;
  fault_.node = session.node;
  fault_.step = step;
  if (fault_.kind == DongleFaultKind::kTransferFailed) fault_.detail = ErrorText(error);
  else session.broken = fault_;
  return false;
}

bool LinuxKit::Usable(Session* session, std::uint32_t pipe, const char* buffer) {
  if (session == nullptr || pipe != kSpecialModePipe || buffer == nullptr) return false;
  // A broken session answers at once with its first fault and no system call. Later transfers thus
  // do not wait out the time-out again, and a late reply is not taken for that of a new request.
  fault_ = session->broken;
  return !session->broken;
}

// Waits until the node is ready for events or the transfer's deadline has
// passed. Errors are left to the read or write that follows, which names them.
bool LinuxKit::AwaitReady(Session& session, short events, TransferStep step) {
  for (;;) {
    // Rounded up, 0.4 ms left polls for 1 ms rather than 0, which would report the time-out early.
    // A passed deadline must give 0, since poll waits for ever on a negative time-out.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(session.deadline - Clock::now());
    pollfd entry{session.fd, events, 0};
    const int ready = options_.calls.poll(&entry, 1, static_cast<int>(std::max<std::int64_t>(0, left.count())));
    if (ready > 0) return true;
    if (ready < 0 && errno == EINTR && Clock::now() < session.deadline) continue;
    if (ready < 0 && errno != EINTR) return Fail(session, step, errno);
    fault_ = {};
    fault_.kind = DongleFaultKind::kTimeout;
    fault_.node = session.node;
    fault_.step = step;
    fault_.timeoutMs = options_.timeoutMs;
    session.broken = fault_;
    return false;
  }
}

std::uint32_t LinuxKit::Write(DongleHandle handle, std::uint32_t pipe, char* buffer, std::uint32_t length) {
  fault_ = {};
  Session* session = Find(handle);
  if (!Usable(session, pipe, buffer)) return 0;
  session->deadline = Clock::now() + std::chrono::milliseconds(options_.timeoutMs);
  if (length >= session->request.size()) std::copy_n(buffer, session->request.size(), session->request.begin());
  for (;;) {
    const ssize_t n = options_.calls.write(session->fd, buffer, length);
    if (n >= 0) return static_cast<std::uint32_t>(n);
    if (errno == EINTR) continue;
    // Four requests are in flight: wait for room, as long as the time-out allows.
    if (errno == EAGAIN) {
      if (!AwaitReady(*session, POLLOUT, TransferStep::kWrite)) return 0;
      continue;
    }
    Fail(*session, TransferStep::kWrite, errno);
    return 0;
  }
}

// A reply that cannot answer the request is one left over from an earlier
// request: it is read away, and the wait for the answer goes on.
bool LinuxKit::Answers(const Session& session, const char* reply, ssize_t length) const {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(reply);
  if (detail::CanAnswer(session.request, {bytes, static_cast<std::size_t>(length)})) return true;
  char text[64];
  std::snprintf(text, sizeof text, "read away a stale reply %02X %02X", bytes[0], bytes[1]);
  Trace(text);
  return false;
}

std::uint32_t LinuxKit::Read(DongleHandle handle, std::uint32_t pipe, char* buffer, std::uint32_t length) {
  fault_ = {};
  Session* session = Find(handle);
  if (!Usable(session, pipe, buffer)) return 0;
  session->deadline = Clock::now() + std::chrono::milliseconds(options_.timeoutMs);
  for (;;) {
    if (!AwaitReady(*session, POLLIN, TransferStep::kRead)) return 0;
    const ssize_t n = options_.calls.read(session->fd, buffer, length);
    if (n >= 0 && !Answers(*session, buffer, n)) continue;
    if (n >= 0) return static_cast<std::uint32_t>(n);
    if (errno == EINTR || errno == EAGAIN) continue;  // the driver was busy: wait again
    Fail(*session, TransferStep::kRead, errno);
    return 0;
  }
}

}  // namespace tkr
