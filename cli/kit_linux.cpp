// The kit over the kernel's iowarrior driver (Linux).
#include "cli/kit_choice.h"
#include "cli/messages.h"
#include "device/kit_linux.h"
#include "device/step_failure.h"
#include "i18n/string_ids.h"

namespace tkr::cli {
namespace {

Failure FailureOf(const DongleFault& fault, const std::string& operation = {}) {
  Failure failure{static_cast<ExitCode>(ExitCodeOf(fault.kind)),
                  DescribeDongleFault(fault, StepWord(operation, MessageLanguage()), MessageLanguage())};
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
  backend.functions = kit->Kit();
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
