// The kit over the kernel's iowarrior driver (Linux).
#include "cli/kit_choice.h"
#include "cli/messages.h"
#include "device/kit_linux.h"
#include "i18n/string_ids.h"

namespace tkr::cli {
namespace {

std::string StepText(const DongleFault& fault, const std::string& operation) {
  const TextId<0> what = fault.step == TransferStep::kWrite  ? TextId<0>(kStrCliFaultStepWrite)
                         : fault.step == TransferStep::kRead ? TextId<0>(kStrCliFaultStepRead)
                                                             : TextId<0>(kStrCliFaultStepTransfer);
  std::string text = Message(what);
  if (!operation.empty()) text = Message(kStrCliFaultStepOf, {text, operation});
  if (!fault.node.empty()) text = Message(kStrCliFaultStepOn, {text, fault.node});
  return text;
}

// The fault in the tool's language; its exit code is the device layer's.
std::string FaultText(const DongleFault& fault, const std::string& operation) {
  const std::string count = std::to_string(fault.count);
  switch (fault.kind) {
    case DongleFaultKind::kNone: return {};
    case DongleFaultKind::kNoDongle: return Message(kStrCliFaultNoDongle);
    case DongleFaultKind::kNoDriver: return Message(kStrCliFaultNoDriver);
    case DongleFaultKind::kDriverRefused: return Message(kStrCliFaultDriverRefused);
    case DongleFaultKind::kNodeMissing: return Message(kStrCliFaultNodeMissing, {fault.node});
    case DongleFaultKind::kNoPermission: return Message(kStrCliFaultNoPermission, {fault.node});
    case DongleFaultKind::kBusy: return Message(kStrCliFaultBusy, {fault.node});
    case DongleFaultKind::kSeveralDongles: return Message(kStrCliFaultSeveralDongles, {count});
    case DongleFaultKind::kNoSuchDongle: return Message(kStrCliFaultNoSuchDongle, {fault.detail, count});
    case DongleFaultKind::kWrongInterface: return Message(kStrCliFaultWrongInterface, {fault.node, fault.detail});
    case DongleFaultKind::kOpenFailed: return Message(kStrCliFaultOpenFailed, {fault.node, fault.detail});
    case DongleFaultKind::kTimeout:
      return Message(kStrCliFaultTimeout, {std::to_string(fault.timeoutMs), StepText(fault, operation)});
    case DongleFaultKind::kUnplugged: return Message(kStrCliFaultUnplugged, {StepText(fault, operation)});
    case DongleFaultKind::kTransferFailed:
      return Message(kStrCliFaultTransfer, {StepText(fault, operation), fault.detail});
  }
  return {};
}

Failure FailureOf(const DongleFault& fault, const std::string& operation = {}) {
  Failure failure{static_cast<ExitCode>(ExitCodeOf(fault.kind)), FaultText(fault, operation)};
  if (fault.step == TransferStep::kWrite) failure.step = "write";
  if (fault.step == TransferStep::kRead) failure.step = "read";
  if (!operation.empty() && operation != "none") failure.step = operation;
  return failure;
}

}  // namespace

Result<KitBackend> LinuxBackend(const KitOptions& options) {
  LinuxKitOptions kitOptions;
  if (!options.dongle.empty()) {
    const std::optional<DongleSelector> selector = ParseDongleSelector(options.dongle);
    if (!selector) return Failure{ExitCode::kUsage, Message(kStrCliBadDongle, {options.dongle})};
    kitOptions.selector = *selector;
  }
  kitOptions.timeoutMs = options.timeoutMs;
  kitOptions.trace = options.trace;
  auto kit = std::make_shared<LinuxKit>(std::move(kitOptions));

  KitBackend backend;
  backend.functions = LinuxKitFunctions();
  backend.openFailure = [kit] { return FailureOf(kit->LastFault()); };
  backend.deviceFault = [kit](const std::string& operation) -> std::optional<Failure> {
    if (!kit->LastFault()) return std::nullopt;
    return FailureOf(kit->LastFault(), operation);
  };
  backend.dongles = [kit] {
    std::vector<DongleListing> listed;
    for (const DongleNode& dongle : kit->ListDongles()) {
      listed.push_back({static_cast<int>(listed.size()) + 1, dongle.node, dongle.serial});
    }
    return listed;
  };
  backend.serialOf = [kit](DongleHandle handle) { return kit->SerialOf(handle); };
  backend.faultKind = [kit] { return kit->LastFault().kind; };
  backend.owner = kit;
  return backend;
}

}  // namespace tkr::cli
