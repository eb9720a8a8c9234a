#include "device/dongle_fault.h"

#include <array>
#include <string_view>

namespace tkr {
namespace {

struct FaultText {
  DongleFaultKind kind;
  int exitCode;
  std::string_view text;  // {node}, {detail}, {count}, {ms} and {step} are filled in
};

constexpr std::array<FaultText, 14> kFaultTexts{{
    {DongleFaultKind::kNone, 0, "no fault"},
    {DongleFaultKind::kNoDongle, 3, "there is no dongle: no IO-Warrior56 (USB 07c0:1503) is attached; plug it in"},
    {DongleFaultKind::kNoDriver, 3,
     "the dongle is on USB, but the iowarrior driver is not loaded; load it with 'sudo modprobe iowarrior'"},
    {DongleFaultKind::kDriverRefused, 3,
     "the iowarrior driver is loaded but did not take the dongle's I2C interface; 'sudo dmesg | grep -i iowarrior' "
     "says why; unplug the dongle and plug it in again"},
    {DongleFaultKind::kNoPermission, 4,
     "no permission to open {node}: install the udev rule 60-tkr20.rules into /lib/udev/rules.d/ "
     "(the tkr20 package does), run 'sudo udevadm control --reload-rules', then unplug the dongle and plug it in again"},
    {DongleFaultKind::kBusy, 3, "another program is using the dongle ({node}); close it and try again"},
    {DongleFaultKind::kSeveralDongles, 2,
     "{count} dongles are attached: 'tkr20 scan' lists them; pick one with --dongle N or --dongle SERIAL"},
    {DongleFaultKind::kNoSuchDongle, 3,
     "there is no dongle {detail} ({count} attached); 'tkr20 scan' lists them, --dongle N or --dongle SERIAL picks one"},
    {DongleFaultKind::kWrongInterface, 3,
     "{node} is not the IO-Warrior56's I2C interface ({detail}); unplug the dongle and plug it in again"},
    {DongleFaultKind::kNodeMissing, 3,
     "{node} is not there: the dongle went away, or udev has not made the node yet; plug the dongle in and retry"},
    {DongleFaultKind::kOpenFailed, 3, "cannot open the dongle {node}: {detail}"},
    {DongleFaultKind::kTimeout, 6,
     "the dongle did not answer within {ms} ms ({step}); unplug it, plug it in again and retry"},
    {DongleFaultKind::kUnplugged, 6, "the dongle was unplugged ({step}); plug it in again and retry"},
    {DongleFaultKind::kTransferFailed, 6, "the dongle failed ({step}): {detail}; unplug it, plug it in again and retry"},
}};

const FaultText& TextOf(DongleFaultKind kind) {
  for (const FaultText& entry : kFaultTexts) {
    if (entry.kind == kind) return entry;
  }
  return kFaultTexts.front();
}

std::string StepText(const DongleFault& fault, const std::string& operation) {
  const char* what = fault.step == TransferStep::kWrite ? "writing the request"
                     : fault.step == TransferStep::kRead ? "waiting for the reply"
                                                         : "during the transfer";
  std::string text = what;
  if (!operation.empty()) text += " of " + operation;
  if (!fault.node.empty()) text += " on " + fault.node;
  return text;
}

void Fill(std::string& text, std::string_view key, const std::string& value) {
  for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size())) {
    text.replace(at, key.size(), value);
  }
}

}  // namespace

int ExitCodeOf(DongleFaultKind kind) { return TextOf(kind).exitCode; }

std::string DescribeDongleFault(const DongleFault& fault, const std::string& operation) {
  std::string text{TextOf(fault.kind).text};
  Fill(text, "{node}", fault.node);
  Fill(text, "{detail}", fault.detail);
  Fill(text, "{count}", std::to_string(fault.count));
  Fill(text, "{ms}", std::to_string(fault.timeoutMs));
  Fill(text, "{step}", StepText(fault, operation));
  return text;
}

}  // namespace tkr
