// Every dongle fault maps to its exit code and one line that says what to do.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "device/dongle_fault.h"

namespace tkr::test {
namespace {

TEST(DongleFaultTest, EachKindHasItsExitCodeAndAdvice) {
  DongleFault base;
  base.node = "/dev/usb/iowarrior3";
  base.detail = "DETAIL";
  base.count = 2;
  base.timeoutMs = 1500;
  base.step = TransferStep::kRead;
  const struct {
    DongleFaultKind kind;
    int exitCode;
    std::vector<const char*> says;
  } cases[] = {
      {DongleFaultKind::kNoDongle, 3, {"there is no dongle", "plug it in"}},
      {DongleFaultKind::kNoDriver, 3, {"iowarrior driver is not loaded", "modprobe iowarrior"}},
      {DongleFaultKind::kDriverRefused, 3, {"did not take the dongle's I2C interface", "dmesg"}},
      {DongleFaultKind::kNoPermission, 4,
       {"/dev/usb/iowarrior3", "60-tkr20.rules", "/lib/udev/rules.d/", "unplug the dongle and plug it in again"}},
      {DongleFaultKind::kBusy, 3, {"another program is using the dongle", "/dev/usb/iowarrior3"}},
      {DongleFaultKind::kSeveralDongles, 2, {"2 dongles", "tkr20 scan", "--dongle N", "--dongle SERIAL"}},
      {DongleFaultKind::kNoSuchDongle, 3, {"no dongle DETAIL", "2 attached", "tkr20 scan"}},
      {DongleFaultKind::kWrongInterface, 3, {"/dev/usb/iowarrior3", "DETAIL"}},
      {DongleFaultKind::kNodeMissing, 3, {"/dev/usb/iowarrior3", "went away", "udev has not made the node yet"}},
      {DongleFaultKind::kOpenFailed, 3, {"/dev/usb/iowarrior3", "DETAIL"}},
      {DongleFaultKind::kTimeout, 6, {"1500 ms", "waiting for the reply of block read on /dev/usb/iowarrior3"}},
      {DongleFaultKind::kUnplugged, 6, {"unplugged", "waiting for the reply of block read"}},
      {DongleFaultKind::kTransferFailed, 6, {"DETAIL", "block read"}},
  };
  for (const auto& c : cases) {
    DongleFault fault = base;
    fault.kind = c.kind;
    const std::string text = DescribeDongleFault(fault, "block read");
    SCOPED_TRACE(text);
    EXPECT_EQ(c.exitCode, ExitCodeOf(c.kind));
    for (const char* part : c.says) EXPECT_THAT(text, ::testing::HasSubstr(part));
    EXPECT_EQ(std::string::npos, text.find('\n'));
    EXPECT_EQ(std::string::npos, text.find('{')) << "a field left unfilled";
  }
}

// With no operation name the step stands by itself, "writing the request", instead of "waiting for
// the reply of block read". The node is left empty as well, and the sentence must still read
// whole.
TEST(DongleFaultTest, StepAloneWhenTheCallerNamesNoOperation) {
  DongleFault fault;
  fault.kind = DongleFaultKind::kTimeout;
  fault.timeoutMs = 1000;
  fault.step = TransferStep::kWrite;
  EXPECT_EQ("the dongle did not answer within 1000 ms (writing the request); unplug it, plug it in again and retry",
            DescribeDongleFault(fault));
}

}  // namespace
}  // namespace tkr::test
