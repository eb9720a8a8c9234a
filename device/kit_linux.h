// The kit table on Linux, over the kernel's iowarrior driver (Linux only).
//
// open finds the dongle in sysfs, opens its node /dev/usb/iowarrior<N>
// without blocking, confirms with IOW_GETINFO that it is the IO-Warrior56's
// 64-byte interface 1, and reads away replies that an earlier program left
// behind. The driver reads from the dongle only while the node is open, so
// the reply to a request that program sent just before it closed the node is
// still in the dongle and comes a few milliseconds after our open: open
// waits a settle window for each such reply until one passes quietly.
//
// Each transfer runs on the caller's thread: write (once more after waiting
// for room if the driver's four writes are in flight), then poll for the
// reply with the time-out, then read. A reply that cannot answer the request
// written last (another report ID, another count) is read away and the wait
// goes on. A dongle that stops answering fails the call after the time-out
// instead of hanging it. After a time-out or an unplug every further transfer
// on the handle fails at once with the same fault: a reply that comes late
// would otherwise be taken for the answer to the next request. Opening again
// reads such replies away.
//
// Kit() is the kit table bound to this LinuxKit; two of them work two dongles
// side by side. Whenever a kit call fails, LastFault() says why.
#pragma once

#include <poll.h>
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "device/dongle_discovery.h"
#include "device/dongle_fault.h"
#include "device/kit.h"
#include "device/kit_forwarding.h"

namespace tkr {

// The calls by which the backend reaches the system; errors come back as
// -1 with errno set, as from the system itself.
struct SystemCalls {
  std::function<int(const char* path, int flags)> open;
  std::function<int(int fd)> close;
  std::function<ssize_t(int fd, void* buffer, std::size_t length)> read;
  std::function<ssize_t(int fd, const void* buffer, std::size_t length)> write;
  std::function<int(pollfd* fds, nfds_t count, int timeoutMs)> poll;
  std::function<int(int fd, unsigned long request, void* argument)> ioctl;
  std::filesystem::path sysfsRoot = "/sys";
};

const SystemCalls& RealSystemCalls();

// The calls a LinuxKit takes by default: the real ones, or while a test holds
// a ScopedSystemCalls, its fake kernel. This lets a test run the console tool
// unchanged against a fake node.
const SystemCalls& DefaultSystemCalls();
class ScopedSystemCalls {
 public:
  explicit ScopedSystemCalls(SystemCalls calls);
  ~ScopedSystemCalls();
  ScopedSystemCalls(const ScopedSystemCalls&) = delete;
  ScopedSystemCalls& operator=(const ScopedSystemCalls&) = delete;

 private:
  SystemCalls calls_;
  const SystemCalls* previous_;
};

// How long the node must stay quiet after open before no more replies of an
// earlier program are expected: a reply held in the dongle, or the answer to
// a request still on the I2C bus, comes within a few milliseconds.
inline constexpr int kSettleWindowMs = 20;

struct LinuxKitOptions {
  SystemCalls calls = DefaultSystemCalls();
  DongleSelector selector;
  int timeoutMs = kDefaultReplyTimeoutMs;
  std::function<void(std::string_view line)> trace;  // discovery, open and stale replies, for --trace
  int settleMs = kSettleWindowMs;
};

class LinuxKit {
 public:
  explicit LinuxKit(LinuxKitOptions options = {});
  ~LinuxKit();
  LinuxKit(const LinuxKit&) = delete;
  LinuxKit& operator=(const LinuxKit&) = delete;

  // The kit bound to this LinuxKit.
  KitFunctions Kit() { return KitOf(*this); }

  // The kit functions, as Kit() calls them.
  DongleHandle Open();
  void Close(DongleHandle handle);
  std::uint32_t Read(DongleHandle handle, std::uint32_t pipe, char* buffer, std::uint32_t length);
  std::uint32_t Write(DongleHandle handle, std::uint32_t pipe, char* buffer, std::uint32_t length);
  std::uint32_t ProductId(DongleHandle handle);

  Discovery Discover() const;
  // The dongles attached, each with the serial number sysfs shows, or where
  // it shows none, the one IOW_GETINFO gives if the node can be opened.
  std::vector<DongleNode> ListDongles();
  void Select(DongleSelector selector) { options_.selector = std::move(selector); }
  // Why the last kit call failed; kind kNone after a call that succeeded.
  const DongleFault& LastFault() const { return fault_; }
  // The serial number of the dongle of an open handle, as ListDongles gives it.
  std::string SerialOf(DongleHandle handle) const;

 private:
  struct Session;
  DongleHandle OpenNode(const DongleNode& dongle);
  Session* Find(DongleHandle handle) const;
  DongleFault OpenFault(DongleFaultKind kind, const std::string& node, int error) const;
  bool Usable(Session* session, std::uint32_t pipe, const char* buffer);
  bool AwaitReady(Session& session, short events, TransferStep step);
  bool Fail(Session& session, TransferStep step, int error);
  int Drain(Session& session);
  bool Answers(const Session& session, const char* reply, ssize_t length) const;
  void Trace(const std::string& line) const;

  LinuxKitOptions options_;
  std::vector<std::unique_ptr<Session>> sessions_;
  DongleFault fault_;
};

}  // namespace tkr
