// A fake of the kernel's iowarrior driver: device nodes reached through the
// same system calls as the real /dev/usb/iowarrior<N> (Linux only).
//
// A node behaves as the driver does: a write of 0 bytes gives 0, any other
// must be exactly 64 bytes (EINVAL otherwise) and is queued; four writes may
// wait for the dongle, a fifth gives EAGAIN; replies wait in a queue of 15
// that outlives close and open, and a 16th drops the oldest; a read takes 64
// bytes, or 65 with the driver's sequence number of the report last; a read
// of an empty queue gives EAGAIN; one opener at a time (EBUSY); after an
// unplug every call on an open descriptor gives ENODEV and poll reports
// POLLERR | POLLHUP. IOW_GETINFO fills the 40-byte layout.
//
// While no program has the node open the driver does not read from the
// dongle: replies held there (HoldInDongle) enter the queue only once the
// node is open again, one for each poll that waits, and a newer reply comes
// behind them.
//
// A node joined to a Simulator hands each request to it and queues its reply
// at once. Nothing ever blocks or sleeps: a call that would block on the real
// driver is counted (WouldBlock) and fails with EAGAIN, and a poll with
// nothing ready returns 0 as when its time-out ran out.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "device/iowarrior_info.h"
#include "device/kit_linux.h"
#include "sim/simulator.h"

namespace tkr::sim {

inline constexpr std::size_t kDriverReportSize = 64;
inline constexpr std::size_t kDriverReplyQueue = 15;
inline constexpr int kDriverWritesInFlight = 4;

using DriverReport = std::array<std::uint8_t, kDriverReportSize>;
// A report as the driver queues it: the report, then its sequence number.
using QueuedReport = std::array<std::uint8_t, kDriverReportSize + 1>;

IowInfo Iowarrior56Info(const std::string& serial = "0000A1B2");

struct FakeNodeSetup {
  std::string name = "iowarrior1";  // /dev/usb/<name>
  IowInfo info = Iowarrior56Info();
  int openError = 0;                // e.g. EACCES or EPERM: the file system refuses
  Simulator* joined = nullptr;      // answers the requests; none: no replies; must outlive the node
};

class FakeNode {
 public:
  explicit FakeNode(FakeNodeSetup setup);
  ~FakeNode();

  // What the test arranges.
  void QueueReply(const DriverReport& reply);  // e.g. one left by an earlier program
  // A reply still in the dongle, as when the program that asked for it
  // closed the node before it came.
  void HoldInDongle(const DriverReport& reply) { held_.push_back(reply); }
  void HoldLockForNextRead() { lockHeld_ = true; }  // a non-blocking read finds the driver busy: EAGAIN
  void Unplug() { plugged_ = false; }
  void UnplugAtWrite(int n) { unplugAtWrite_ = n; }  // the n-th write from now finds it gone
  void SetSilent(bool silent) { silent_ = silent; }  // requests stay in flight, no replies

  // What the test looks at.
  std::size_t QueuedReplies() const { return replies_.size(); }
  std::size_t HeldReplies() const { return held_.size(); }
  int Writes() const { return writes_; }
  bool IsOpen() const { return open_; }
  const FakeNodeSetup& Setup() const { return setup_; }

 private:
  friend class FakeKernel;
  int Write(const void* buffer, std::size_t length, bool nonBlocking, int& wouldBlock);
  int Read(void* buffer, std::size_t length, bool nonBlocking, int& wouldBlock);
  short Ready(short events) const;
  void Arrive();  // the next reply held in the dongle reaches the queue
  void Answer(const DriverReport& reply);

  FakeNodeSetup setup_;
  DongleHandle simHandle_ = nullptr;
  std::deque<QueuedReport> replies_;
  std::deque<DriverReport> held_;
  std::uint8_t sequence_ = 0;
  int inFlight_ = 0;
  int writes_ = 0;
  int unplugAtWrite_ = 0;
  bool open_ = false;
  bool plugged_ = true;
  bool silent_ = false;
  bool lockHeld_ = false;
};

class FakeKernel {
 public:
  FakeNode& AddNode(FakeNodeSetup setup);
  FakeNode* Node(const std::string& name);

  // The system-call table over these nodes, with sysfs at sysfsRoot.
  SystemCalls Calls(const std::filesystem::path& sysfsRoot);

  int WouldBlock() const { return wouldBlock_; }        // calls the real driver would have blocked in
  int Polls() const { return polls_; }
  int LastPollTimeoutMs() const { return lastPollTimeoutMs_; }
  int OpenDescriptors() const { return static_cast<int>(descriptors_.size()); }

 private:
  struct Descriptor {
    FakeNode* node;
    bool nonBlocking;
  };
  int Open(const char* path, int flags);
  int Close(int fd);
  ssize_t Read(int fd, void* buffer, std::size_t length);
  ssize_t Write(int fd, const void* buffer, std::size_t length);
  int Poll(pollfd* fds, nfds_t count, int timeoutMs);
  int Ioctl(int fd, unsigned long request, void* argument);
  Descriptor* Find(int fd);

  std::vector<std::unique_ptr<FakeNode>> nodes_;
  std::map<int, Descriptor> descriptors_;
  int nextFd_ = 100;
  int wouldBlock_ = 0;
  int polls_ = 0;
  int lastPollTimeoutMs_ = -1;
};

}  // namespace tkr::sim
