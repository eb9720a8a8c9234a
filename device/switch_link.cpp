/*
 * Brings the link up in two stages, each reporting through a LinkStep: the dongle is opened and
 * put into I2C mode, then a switch is located and its type checked. The second stage works on the
 * handle the first one leaves.
 */
#include "device/switch_link.h"

#include "device/i2c_transport.h"
#include "device/wall_switch.h"

namespace tkr {

LinkStep OpenLinkDongle(const KitFunctions& kit, DongleHandle& handle) {
  // Repeated attempts must not pile up open handles.
  CloseDongle(kit, handle);
  handle = kit.open();
  LinkStep step;
  if (handle == nullptr) {
    step.problem = LinkProblem::kNoDongle;
    return step;
  }
  step.productId = kit.productId(handle);
  // After a wrong product or a failed mode switch the handle stays open with the caller; the next
  // attempt closes it.
  if (step.productId != kProductIoWarrior56) {
    step.problem = LinkProblem::kWrongProduct;
  } else if (EnableI2cMode(kit, handle) != kModeReportSize) {
    step.problem = LinkProblem::kModeFailed;
  }
  return step;
}

LinkStep ConnectTkr20(const KitFunctions& kit, DongleHandle handle, std::optional<std::uint8_t> address) {
  LinkStep step;
  if (address) {
    if (ProbeSwitchAddress(kit, handle, *address)) step.address = *address;
  } else {
    step.address = FindSwitch(kit, handle);
  }
  // Address 0 stands for a silent probe and an empty bus alike.
  if (step.address == 0) {
    step.problem = LinkProblem::kNoSwitch;
    return step;
  }
  step.type = ReadSwitchType(kit, handle, step.address);
  if (step.type < 0) {
    step.problem = LinkProblem::kTypeUnreadable;
  } else if (step.type != kSwitchTypeTkr20) {
    step.problem = LinkProblem::kNotTkr20;
  }
  return step;
}

}  // namespace tkr
