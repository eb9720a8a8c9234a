/*
 * Turns a DongleFault into a process exit code, looked up by kind in a table, and into one
 * sentence in the wanted language, chosen by a switch on the same kind. For the faults of a
 * transfer (time-out, unplug, other transfer errors) StepText first builds a phrase for the step,
 * which then goes into the sentence as an argument. Both functions work from their arguments alone
 * and keep no state between calls.
 */
#include "device/dongle_fault.h"

#include <array>
#include <utility>

#include "i18n/string_ids.h"
#include "i18n/text_id.h"

namespace tkr {
namespace {

// Has a row for each kind of the enum. The size is fixed at 14, so a new kind needs a larger size
// as well as a row; without a row ExitCodeOf gives it 0, the same as kNone.
constexpr std::array<std::pair<DongleFaultKind, int>, 14> kExitCodes{{
    {DongleFaultKind::kNone, 0},
    {DongleFaultKind::kNoDongle, 3},
    {DongleFaultKind::kNoDriver, 3},
    {DongleFaultKind::kDriverRefused, 3},
    {DongleFaultKind::kNoPermission, 4},
    {DongleFaultKind::kBusy, 3},
    {DongleFaultKind::kSeveralDongles, 2},
    {DongleFaultKind::kNoSuchDongle, 3},
    {DongleFaultKind::kWrongInterface, 3},
    {DongleFaultKind::kNodeMissing, 3},
    {DongleFaultKind::kOpenFailed, 3},
    {DongleFaultKind::kTimeout, 6},
    {DongleFaultKind::kUnplugged, 6},
    {DongleFaultKind::kTransferFailed, 6},
}};

// "waiting for the reply of select on /dev/usb/iowarrior1".
std::string StepText(const DongleFault& fault, const std::string& operation, UiLanguage language) {
  const TextId<0> what = fault.step == TransferStep::kWrite  ? TextId<0>(kStrCliFaultStepWrite)
                         : fault.step == TransferStep::kRead ? TextId<0>(kStrCliFaultStepRead)
                                                             : TextId<0>(kStrCliFaultStepTransfer);
  // Each wrap below takes the text so far as its first argument, so the phrase grows from step to
  // operation to node. An empty operation or node skips its wrap.
  std::string text = TextWith(language, what);
  if (!operation.empty()) text = TextWith(language, kStrCliFaultStepOf, {text, operation});
  if (!fault.node.empty()) text = TextWith(language, kStrCliFaultStepOn, {text, fault.node});
  return text;
}

}  // namespace

int ExitCodeOf(DongleFaultKind kind) {
  for (const auto& [listed, code] : kExitCodes) {
    if (listed == kind) return code;
  }
  return 0;
}

std::string DescribeDongleFault(const DongleFault& fault, const std::string& operation, UiLanguage language) {
  const std::string count = std::to_string(fault.count);
  switch (fault.kind) {
    case DongleFaultKind::kNone: return {};
    case DongleFaultKind::kNoDongle: return TextWith(language, kStrCliFaultNoDongle);
    case DongleFaultKind::kNoDriver: return TextWith(language, kStrCliFaultNoDriver);
    case DongleFaultKind::kDriverRefused: return TextWith(language, kStrCliFaultDriverRefused);
    case DongleFaultKind::kNodeMissing: return TextWith(language, kStrCliFaultNodeMissing, {fault.node});
    case DongleFaultKind::kNoPermission: return TextWith(language, kStrCliFaultNoPermission, {fault.node});
    case DongleFaultKind::kBusy: return TextWith(language, kStrCliFaultBusy, {fault.node});
    case DongleFaultKind::kSeveralDongles: return TextWith(language, kStrCliFaultSeveralDongles, {count});
    case DongleFaultKind::kNoSuchDongle: return TextWith(language, kStrCliFaultNoSuchDongle, {fault.detail, count});
    case DongleFaultKind::kWrongInterface:
      return TextWith(language, kStrCliFaultWrongInterface, {fault.node, fault.detail});
    case DongleFaultKind::kOpenFailed: return TextWith(language, kStrCliFaultOpenFailed, {fault.node, fault.detail});
    case DongleFaultKind::kTimeout:
      // With timeoutMs 1000, step kRead and operation "select", the arguments are "1000" and the
      // read step's phrase wrapped around "select".
      return TextWith(language, kStrCliFaultTimeout,
                      {std::to_string(fault.timeoutMs), StepText(fault, operation, language)});
    case DongleFaultKind::kUnplugged:
      return TextWith(language, kStrCliFaultUnplugged, {StepText(fault, operation, language)});
    case DongleFaultKind::kTransferFailed:
      return TextWith(language, kStrCliFaultTransfer, {StepText(fault, operation, language), fault.detail});
  }
  // Reached only by a value outside the enum, since the switch returns for every listed kind.
  return {};
}

}  // namespace tkr
