// The fake iowarrior node keeps to the driver where the Linux kit's tests
// rely on it: the reply queue, the read and write sizes, the driver's lock,
// and replies that were still in the dongle while the node was closed.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

#include "sim/fake_iowarrior.h"
#include "sim/setup.h"
#include "sim/simulator.h"

namespace tkr::test {
namespace {

constexpr const char* kNode = "/dev/usb/iowarrior1";

class FakeIowarriorTest : public ::testing::Test {
 protected:
  FakeIowarriorTest() : node_(kernel_.AddNode({})), calls_(kernel_.Calls("/nonexistent")) {}

  int Open() { return calls_.open(kNode, O_RDWR | O_NONBLOCK); }
  ssize_t Read(int fd, std::size_t length = sim::kDriverReportSize) {
    last_.assign(length, 0);
    return calls_.read(fd, last_.data(), length);
  }
  short Poll(int fd, int timeoutMs) {
    pollfd entry{fd, POLLIN, 0};
    calls_.poll(&entry, 1, timeoutMs);
    return entry.revents;
  }
  // The first byte of each reply in the queue, in the order reads take them.
  std::vector<int> Drain(int fd) {
    std::vector<int> firsts;
    while (Read(fd) > 0) firsts.push_back(last_[0]);
    return firsts;
  }

  sim::FakeKernel kernel_;
  sim::FakeNode& node_;
  SystemCalls calls_;
  std::vector<std::uint8_t> last_;
};

TEST_F(FakeIowarriorTest, FullQueueDropsTheOldestReport) {
  for (int i = 0; i <= static_cast<int>(sim::kDriverReplyQueue); ++i) node_.QueueReply({std::uint8_t(i)});
  EXPECT_EQ(sim::kDriverReplyQueue, node_.QueuedReplies());
  std::vector<int> expected;
  for (int i = 1; i <= static_cast<int>(sim::kDriverReplyQueue); ++i) expected.push_back(i);
  EXPECT_EQ(expected, Drain(Open()));
}

TEST_F(FakeIowarriorTest, ReadTakesTheReportAloneOrWithItsSequenceNumberLast) {
  for (int i = 0; i < 3; ++i) node_.QueueReply({0x02, std::uint8_t(0x10 + i)});
  const int fd = Open();
  const struct {
    std::size_t length;
    ssize_t result;
    int error;
    int sequence;  // the byte after the report; -1: none read
  } cases[] = {{63, -1, EINVAL, -1}, {66, -1, EINVAL, -1}, {64, 64, 0, -1},
               {65, 65, 0, 1},       {65, 65, 0, 2},       {65, -1, EAGAIN, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    errno = 0;
    EXPECT_EQ(c.result, Read(fd, c.length));
    EXPECT_EQ(c.error, c.result < 0 ? errno : 0);
    if (c.sequence < 0) continue;
    EXPECT_EQ(0x10 + c.sequence, last_[1]);
    EXPECT_EQ(c.sequence, last_[sim::kDriverReportSize]);
  }
}

TEST_F(FakeIowarriorTest, WriteOfNothingIsDoneAtOnce) {
  const int fd = Open();
  const std::uint8_t report[sim::kDriverReportSize] = {0x02};
  EXPECT_EQ(0, calls_.write(fd, report, 0));
  EXPECT_EQ(0, node_.Writes());
  EXPECT_EQ(-1, calls_.write(fd, report, 1));
  EXPECT_EQ(EINVAL, errno);
  node_.Unplug();
  EXPECT_EQ(-1, calls_.write(fd, report, 0));
  EXPECT_EQ(ENODEV, errno);
}

TEST_F(FakeIowarriorTest, NonBlockingReadFindsTheDriverBusyOnce) {
  node_.QueueReply({0x02});
  node_.HoldLockForNextRead();
  const int fd = Open();
  EXPECT_EQ(POLLIN, Poll(fd, 0) & POLLIN);
  EXPECT_EQ(-1, Read(fd));
  EXPECT_EQ(EAGAIN, errno);
  EXPECT_EQ(64, Read(fd));
  EXPECT_EQ(0, kernel_.WouldBlock());
}

TEST_F(FakeIowarriorTest, HeldRepliesComeAfterTheOpenOnePerWaitingPoll) {
  node_.HoldInDongle({0x0A});
  node_.HoldInDongle({0x0B});
  int fd = Open();
  calls_.close(fd);
  EXPECT_EQ(2u, node_.HeldReplies()) << "nothing comes while the node is closed";

  fd = Open();
  EXPECT_EQ(-1, Read(fd)) << "the read right after the open comes too early";
  EXPECT_EQ(0, Poll(fd, 0)) << "so does a poll that does not wait";
  EXPECT_EQ(POLLIN, Poll(fd, 20));
  EXPECT_EQ(std::vector<int>{0x0A}, Drain(fd));
  EXPECT_EQ(POLLIN, Poll(fd, 20));
  EXPECT_EQ(std::vector<int>{0x0B}, Drain(fd));
  EXPECT_EQ(0, Poll(fd, 20));
}

TEST(FakeIowarriorJoinedTest, NewReplyComesBehindThoseHeld) {
  sim::Simulator simulator(sim::DefaultSetup());  // outlives the node joined to it
  sim::FakeKernel kernel;
  sim::FakeNode& node = kernel.AddNode({.joined = &simulator});
  const SystemCalls calls = kernel.Calls("/nonexistent");
  node.HoldInDongle({0x0A});
  const int fd = calls.open(kNode, O_RDWR | O_NONBLOCK);
  const std::uint8_t mode[sim::kDriverReportSize] = {0x01, 0x01};
  const std::uint8_t select[sim::kDriverReportSize] = {0x02, 0xC2, 0x40, 0x00};
  ASSERT_EQ(64, calls.write(fd, mode, sizeof mode));
  ASSERT_EQ(64, calls.write(fd, select, sizeof select));
  EXPECT_EQ(2u, node.HeldReplies());
  std::uint8_t reply[sim::kDriverReportSize];
  for (const std::uint8_t expected : {0x0A, 0x02}) {
    pollfd entry{fd, POLLIN, 0};
    ASSERT_EQ(1, calls.poll(&entry, 1, 20));
    ASSERT_EQ(64, calls.read(fd, reply, sizeof reply));
    EXPECT_EQ(expected, reply[0]);
  }
}

}  // namespace
}  // namespace tkr::test
