// The lines a recorder writes, byte for byte as recordings have always had
// them (the fields in the order of their names), and read back as written.
#include <gtest/gtest.h>

#include <sstream>

#include "device/recording.h"

namespace tkr::test {
namespace {

RecordedCall Call(KitCall function, std::uint32_t result) {
  RecordedCall call;
  call.index = 7;
  call.function = function;
  call.handle = 2;
  call.result = result;
  call.micros = 125;
  return call;
}

TEST(RecordingLines, EachCallAsItsLine) {
  RecordedCall write = Call(KitCall::kWrite, 64);
  write.pipe = 1;
  write.length = 64;
  write.sent = {0x02, 0xC2, 0x40, 0xF0};
  RecordedCall read = Call(KitCall::kRead, 3);
  read.pipe = 1;
  read.length = 64;
  read.received = {0x02, 0x80, 0x0D};
  RecordedCall timeout = read;
  timeout.result = 0;
  timeout.received.clear();
  timeout.fault = DongleFaultKind::kTimeout;
  RecordedCall open = Call(KitCall::kOpen, 0);
  open.fault = DongleFaultKind::kNoDongle;
  const struct {
    RecordedCall call;
    const char* line;
  } cases[] = {
      {Call(KitCall::kOpen, 2), R"({"call":7,"function":"open","micros":125,"result":2})"},
      {open, R"({"call":7,"fault":"no-dongle","function":"open","micros":125,"result":0})"},
      {Call(KitCall::kProductId, 0x1503), R"({"call":7,"function":"productId","handle":2,"micros":125,"result":5379})"},
      {Call(KitCall::kClose, 0), R"({"call":7,"function":"close","handle":2,"micros":125,"result":0})"},
      {write,
       R"({"call":7,"function":"write","handle":2,"length":64,"micros":125,"pipe":1,"result":64,"sent":"02C240F0"})"},
      {read,
       R"({"call":7,"function":"read","handle":2,"length":64,"micros":125,"pipe":1,"received":"02800D","result":3})"},
      {timeout,
       R"({"call":7,"fault":"timeout","function":"read","handle":2,"length":64,"micros":125,"pipe":1,"received":"","result":0})"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.line, CallLine(c.call)) << DescribeCall(c.call, true);
  }
}

TEST(RecordingLines, TheHeaderAsItsLineAndBack) {
  const struct {
    RecordingHeader header;
    const char* line;
  } cases[] = {
      {{"1.0.0", "iowkit", "windows", std::nullopt, ""},
       R"({"format":"tkr20-recording","kit":"iowkit","platform":"windows","productId":null,"schema":1,"serial":null,"version":"1.0.0"})"},
      {{"1.0.0", "linux", "linux", 0x1503, "0000A1\"\\\tB\x01\xC3\xA4"},
       R"({"format":"tkr20-recording","kit":"linux","platform":"linux","productId":"0x1503","schema":1,"serial":"0000A1\"\\\tB\u0001)"
       "\xC3\xA4"
       R"(","version":"1.0.0"})"},
  };
  for (const auto& c : cases) {
    const std::string line = HeaderLine(c.header);
    EXPECT_EQ(c.line, line);
    std::istringstream in(line + "\n");
    const auto parsed = ParseRecording(in);
    ASSERT_TRUE(std::holds_alternative<Recording>(parsed)) << line;
    const RecordingHeader& back = std::get<Recording>(parsed).header;
    EXPECT_EQ(c.header.serial, back.serial);
    EXPECT_EQ(c.header.productId, back.productId);
    EXPECT_EQ(c.header.kit, back.kit);
  }
}

}  // namespace
}  // namespace tkr::test
