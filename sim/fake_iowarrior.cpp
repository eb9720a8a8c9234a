/*
 * Plays the driver's system calls in memory. FakeKernel maps descriptors to nodes and forwards
 * each call to the FakeNode behind it, which holds the reply queue and the conditions a test has
 * arranged. A write to a node joined to a Simulator fetches the reply within the same call, so the
 * next read can find it, unless older replies are still held in the dongle. Failures follow the
 * system-call convention of -1 with errno set.
 */
#include "sim/fake_iowarrior.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "device/dongle_discovery.h"

namespace tkr::sim {
namespace {

int Failure(int error) {
  errno = error;
  return -1;
}

}  // namespace

IowInfo Iowarrior56Info(const std::string& serial) {
  IowInfo info;
  info.vendor = 0x07C0;
  info.product = 0x1503;
  info.serial = serial;
  info.revision = 0x1020;
  info.speed = 2;  // full speed
  info.power = 100;
  info.interfaceNumber = 1;
  info.reportSize = kDriverReportSize;
  return info;
}

FakeNode::FakeNode(FakeNodeSetup setup) : setup_(std::move(setup)) {
  // Reads setup_ because `setup` has been moved from. The simulator handle belongs to the node's
  // lifetime, not to a descriptor: FakeKernel's Open and Close leave it alone.
  if (setup_.joined != nullptr) simHandle_ = setup_.joined->Open();
}

FakeNode::~FakeNode() {
  if (setup_.joined != nullptr) setup_.joined->Close(simHandle_);
}

void FakeNode::QueueReply(const DriverReport& reply) {
  // The driver's ring is full: it drops the oldest report to make room.
  if (replies_.size() == kDriverReplyQueue) replies_.pop_front();
  QueuedReport& queued = replies_.emplace_back();
  std::copy(reply.begin(), reply.end(), queued.begin());
  // The number advances for every queued report, dropped ones included, so a reader sees a gap:
  // after 16 replies to a new node, number 0 is gone and the first read gives 1. It wraps from 255
  // to 0.
  queued.back() = sequence_++;
}

void FakeNode::Answer(const DriverReport& reply) {
  // The dongle sends its replies in order: a new one waits behind those held.
  if (held_.empty()) QueueReply(reply);
  else held_.push_back(reply);
}

void FakeNode::Arrive() {
  // Moves at most one reply, the oldest, so two held replies need two calls.
  if (!open_ || !plugged_ || held_.empty()) return;
  QueueReply(held_.front());
  held_.pop_front();
}

int FakeNode::Write(const void* buffer, std::size_t length, bool nonBlocking, int& wouldBlock) {
  // Zero means no unplug is planned. With 2, the first write lowers it to 1 and the second to 0,
  // and that second one already fails. The count comes before the other checks, so rejected and
  // empty writes count too.
  if (unplugAtWrite_ > 0 && --unplugAtWrite_ == 0) plugged_ = false;
  if (!plugged_) return Failure(ENODEV);
  if (length == 0) return 0;
  if (length != kDriverReportSize) return Failure(EINVAL);
  // Only silent writes raise inFlight_ and it is not lowered again, so after four of them further
  // writes get EAGAIN even once the node is no longer silent.
  if (inFlight_ >= kDriverWritesInFlight) {
    if (!nonBlocking) ++wouldBlock;
    return Failure(EAGAIN);
  }
  ++writes_;
  if (silent_) {
    ++inFlight_;
    return static_cast<int>(length);
  }
  if (Simulator* simulator = setup_.joined) {
    // The copy gives the simulator a mutable buffer, as the caller's is const.
    DriverReport report{};
    std::memcpy(report.data(), buffer, length);
    const std::uint32_t size = simulator->ReportSize();
    const bool mode = report[0] == 0x01;  // the mode report is 64 bytes whatever the report size
    simulator->Write(simHandle_, kSpecialModePipe, reinterpret_cast<char*>(report.data()), mode ? 64 : size);
    // A reply the simulator cuts short never makes a whole report: it is lost.
    if (simulator->ReplyPending()) {
      // Zero-filled, so a reply shorter than 64 bytes is queued with zeros behind it. The
      // simulator's report size must not exceed 64, the size of both arrays.
      DriverReport reply{};
      if (simulator->Read(simHandle_, kSpecialModePipe, reinterpret_cast<char*>(reply.data()), size) == size) {
        Answer(reply);
      }
    }
  }
  return static_cast<int>(length);
}

int FakeNode::Read(void* buffer, std::size_t length, bool nonBlocking, int& wouldBlock) {
  // The driver only tries its lock for a non-blocking read.
  if (std::exchange(lockHeld_, false)) {
    if (nonBlocking) return Failure(EAGAIN);
    ++wouldBlock;
  }
  if (!plugged_) return Failure(ENODEV);
  if (length != kDriverReportSize && length != kDriverReportSize + 1) return Failure(EINVAL);
  if (replies_.empty()) {
    if (!nonBlocking) ++wouldBlock;
    return Failure(EAGAIN);
  }
  // A length of 64 leaves out the sequence number, 65 includes it; the whole entry is removed
  // either way.
  std::memcpy(buffer, replies_.front().data(), length);
  replies_.pop_front();
  return static_cast<int>(length);
}

short FakeNode::Ready(short events) const {
  // Error conditions are returned whatever `events` asks for, as poll does; the readiness bits
  // below are masked by it.
  if (!plugged_) return POLLERR | POLLHUP;
  short ready = 0;
  if (!replies_.empty()) ready |= POLLIN | POLLRDNORM;
  if (inFlight_ < kDriverWritesInFlight) ready |= POLLOUT | POLLWRNORM;
  return static_cast<short>(ready & events);
}

FakeNode& FakeKernel::AddNode(FakeNodeSetup setup) {
  // Nodes are held by pointer so that the returned reference and the descriptors' node pointers
  // stay valid when the vector grows.
  nodes_.push_back(std::make_unique<FakeNode>(std::move(setup)));
  return *nodes_.back();
}

FakeNode* FakeKernel::Node(const std::string& name) {
  for (const auto& node : nodes_) {
    if (node->setup_.name == name) return node.get();
  }
  return nullptr;
}

FakeKernel::Descriptor* FakeKernel::Find(int fd) {
  const auto it = descriptors_.find(fd);
  return it != descriptors_.end() ? &it->second : nullptr;
}

int FakeKernel::Open(const char* path, int flags) {
  const std::string text = path;
  FakeNode* node = text.starts_with(kNodeFolder) ? Node(text.substr(kNodeFolder.size())) : nullptr;
  if (node == nullptr || !node->plugged_) return Failure(ENOENT);
  // The set-up's error comes before the busy check, so a refused user sees EACCES, for example,
  // and not EBUSY.
  if (node->setup_.openError != 0) return Failure(node->setup_.openError);
  if (node->open_) return Failure(EBUSY);
  node->open_ = true;
  descriptors_[nextFd_] = Descriptor{node, (flags & O_NONBLOCK) != 0};
  // Numbers are not reused, so a call on a closed descriptor gets EBADF and cannot reach a node
  // opened later.
  return nextFd_++;
}

int FakeKernel::Close(int fd) {
  Descriptor* descriptor = Find(fd);
  if (descriptor == nullptr) return Failure(EBADF);
  // There is no check of plugged_ here: a descriptor can still be closed after an unplug, which
  // frees the node.
  descriptor->node->open_ = false;  // the reply queue stays as it is
  descriptors_.erase(fd);
  return 0;
}

ssize_t FakeKernel::Read(int fd, void* buffer, std::size_t length) {
  Descriptor* descriptor = Find(fd);
  if (descriptor == nullptr) return Failure(EBADF);
  return descriptor->node->Read(buffer, length, descriptor->nonBlocking, wouldBlock_);
}

ssize_t FakeKernel::Write(int fd, const void* buffer, std::size_t length) {
  Descriptor* descriptor = Find(fd);
  if (descriptor == nullptr) return Failure(EBADF);
  return descriptor->node->Write(buffer, length, descriptor->nonBlocking, wouldBlock_);
}

int FakeKernel::Poll(pollfd* fds, nfds_t count, int timeoutMs) {
  ++polls_;
  lastPollTimeoutMs_ = timeoutMs;
  int ready = 0;
  for (nfds_t i = 0; i < count; ++i) {
    Descriptor* descriptor = Find(fds[i].fd);
    // A poll that waits gives a reply held in the dongle the time to come.
    if (descriptor != nullptr && timeoutMs != 0) descriptor->node->Arrive();
    // An unknown descriptor gets POLLNVAL and therefore counts as ready in the result.
    fds[i].revents = descriptor == nullptr ? POLLNVAL : descriptor->node->Ready(fds[i].events);
    if (fds[i].revents != 0) ++ready;
  }
  return ready;  // 0: the time-out ran out at once
}

int FakeKernel::Ioctl(int fd, unsigned long request, void* argument) {
  Descriptor* descriptor = Find(fd);
  if (descriptor == nullptr) return Failure(EBADF);
  if (!descriptor->node->plugged_) return Failure(ENODEV);
  if (request != kIowGetInfo) return Failure(ENOTTY);
  const IowInfoBytes bytes = EncodeIowInfo(descriptor->node->setup_.info);
  // `argument` must have room for the whole encoded layout, as no length is passed.
  std::memcpy(argument, bytes.data(), bytes.size());
  return 0;
}

// The lambdas capture this, so the FakeKernel must outlive the returned table and must not move.
SystemCalls FakeKernel::Calls(const std::filesystem::path& sysfsRoot) {
  SystemCalls calls;
  calls.open = [this](const char* path, int flags) { return Open(path, flags); };
  calls.close = [this](int fd) { return Close(fd); };
  calls.read = [this](int fd, void* buffer, std::size_t length) { return Read(fd, buffer, length); };
  calls.write = [this](int fd, const void* buffer, std::size_t length) { return Write(fd, buffer, length); };
  calls.poll = [this](pollfd* fds, nfds_t count, int timeoutMs) { return Poll(fds, count, timeoutMs); };
  calls.ioctl = [this](int fd, unsigned long request, void* argument) { return Ioctl(fd, request, argument); };
  calls.sysfsRoot = sysfsRoot;
  return calls;
}

}  // namespace tkr::sim
