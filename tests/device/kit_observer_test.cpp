// The kit observer over a kit of the test's own: which step each request
// is, what the latest transaction did, the trace lines, and that it keeps
// only so many transaction times.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "device/kit_forwarding.h"
#include "device/kit_observer.h"

namespace tkr::test {
namespace {

// A kit that takes every request whole and answers `replyLength` bytes
// with status byte 0x05.
struct ReplyingKit {
  std::uint32_t replyLength = 0;

  DongleHandle Open() { return reinterpret_cast<DongleHandle>(1); }
  void Close(DongleHandle) {}
  std::uint32_t ProductId(DongleHandle) { return 0x1503; }
  std::uint32_t Write(DongleHandle, std::uint32_t, char*, std::uint32_t length) { return length; }
  std::uint32_t Read(DongleHandle, std::uint32_t, char* buffer, std::uint32_t length) {
    buffer[0] = 0x03;
    buffer[1] = 0x05;
    return std::min(replyLength, length);
  }
};

TEST(KitObserverTest, TellsTheStepOfEachRequest) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> report;
    Step step;
  };
  const std::vector<Case> cases = {
      {"I2C mode", {0x01, 0x01, 0x00}, Step::kMode},
      {"select: address and register", {0x02, 0xC2, 0x40, 0x08}, Step::kSelect},
      {"a write of more bytes", {0x02, 0xC3, 0x40, 0x08, 0x11}, Step::kWrite},
      {"a probe at an even address", {0x03, 0x02, 0x40}, Step::kProbe},
      {"a read at an odd address", {0x03, 0x02, 0x41}, Step::kRead},
      {"a read of six bytes", {0x03, 0x06, 0x41}, Step::kRead},
      {"too short to tell", {0x02, 0xC2}, Step::kNone},
      {"an unknown report", {0x07, 0x00, 0x00}, Step::kNone},
  };
  for (const Case& entry : cases) {
    EXPECT_EQ(entry.step, StepOfRequest(entry.report.data(), static_cast<std::uint32_t>(entry.report.size())))
        << entry.name;
  }
}

TEST(KitObserverTest, RemembersTheLatestTransactionAndTracesIt) {
  std::ostringstream trace;
  ReplyingKit inner;
  KitObserver observer(KitOf(inner), &trace);
  const KitFunctions& kit = observer.Kit();
  char request[8] = {0x03, 0x02, 0x40};
  char reply[8] = {};
  inner.replyLength = 3;
  kit.write(kit.open(), 1, request, sizeof request);
  kit.read(nullptr, 1, reply, sizeof reply);
  const StepRecord& last = observer.Last();
  EXPECT_EQ(Step::kProbe, last.step);
  EXPECT_EQ(8u, last.writeLength);
  EXPECT_EQ(8u, last.written);
  EXPECT_TRUE(last.replyRead);
  EXPECT_EQ(3u, last.read);
  EXPECT_EQ(0, last.status) << "a short reply carries no status";
  EXPECT_EQ("trace write 8/8: 03 02 40\ntrace read 3/8: 03 05\n", trace.str());
  inner.replyLength = 8;
  kit.write(nullptr, 1, request, sizeof request);
  kit.read(nullptr, 1, reply, sizeof reply);
  EXPECT_EQ(0x05, observer.Last().status);
}

TEST(KitObserverTest, KeepsTheLatestTransactionTimesOnly) {
  ReplyingKit inner;
  KitObserver observer(KitOf(inner), nullptr);
  const KitFunctions& kit = observer.Kit();
  char request[4] = {0x03, 0x02, 0x40};
  char reply[4] = {};
  inner.replyLength = 4;
  for (std::size_t n = 0; n < KitObserver::kKeptTransactions + 10; ++n) {
    kit.write(nullptr, 1, request, sizeof request);
    kit.read(nullptr, 1, reply, sizeof reply);
    kit.read(nullptr, 1, reply, sizeof reply);  // a second read of one request is no transaction
  }
  EXPECT_EQ(KitObserver::kKeptTransactions, observer.TransactionMicros().size());
}

}  // namespace
}  // namespace tkr::test
