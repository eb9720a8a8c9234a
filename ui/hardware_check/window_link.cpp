/*
 * Gives the diagnosis its access to the dongle and words the failures in the window's language.
 * OpenDongle, Scan and ReadBlock make their calls through the observer's kit functions, so the
 * observer knows the last step when StepFailure describes it. They share handle_, which OpenDongle
 * passes on to be filled and the destructor closes, so OpenDongle comes first.
 */
#include "ui/hardware_check/window_link.h"

#include <utility>

#include "device/hex_text.h"
#include "device/i2c_transport.h"
#include "device/result_codes.h"
#include "device/step_failure.h"
#include "device/switch_link.h"
#include "device/wall_switch.h"
#include "i18n/format_text.h"
#include "i18n/string_ids.h"
#include "i18n/text_id.h"

namespace tkr {
namespace {

// A problem already worded: the core says its message as it is.
Problem Worded(ProblemKind kind, Step step, std::string message) {
  // Step::kNone gives an empty step name, for problems that belong to no single step.
  return {kind, step == Step::kNone ? std::string() : std::string(StepName(step)), {}, 0, {std::move(message)}};
}

}  // namespace

WindowLink::WindowLink(const KitFunctions& kit, LinkTexts texts, UiLanguage language)
    : observer_(kit), texts_(std::move(texts)), language_(language) {}

WindowLink::~WindowLink() { CloseDongle(observer_.Kit(), handle_); }

// Describes the observer's latest step, so call it before another kit call replaces that step.
std::string WindowLink::StepFailure(int result) const {
  return DescribeStepFailure(observer_.Last(), result, language_);
}

std::optional<Problem> WindowLink::OpenDongle() {
  const LinkStep opened = OpenLinkDongle(observer_.Kit(), handle_);
  // Kept before the switch, because the wrong-product message prints it.
  productId_ = opened.productId;
  switch (opened.problem) {
    case LinkProblem::kNone:
      return std::nullopt;
    case LinkProblem::kNoDongle:
      return Worded(ProblemKind::kNoDongle, Step::kNone, texts_.noDongle);
    case LinkProblem::kWrongProduct:
      return Worded(ProblemKind::kNoDongle, Step::kNone,
                    TextWith(language_, kStrCliWrongProduct, {HexNumber(productId_, 4)}));
    default:  // the I2C mode report was refused
      // The refusal is described as a short write.
      return Worded(ProblemKind::kDeviceFailed, Step::kMode, FormatText(texts_.modeFailed, {StepFailure(kShortWrite)}));
  }
}

std::vector<BusDevice> WindowLink::Scan() {
  std::vector<BusDevice> found;
  ScanHooks hooks;
  hooks.found = [this, &found](const ScannedDevice& device) {
    // A device without a type is still listed; its entry then carries the reason the type could
    // not be read.
    BusDevice entry{device.address, device.type, {}};
    // Worded now, while the observer still holds the failed read.
    if (!device.type) entry.typeFailure = StepFailure(device.typeResult);
    found.push_back(std::move(entry));
    return false;
  };
  ScanBus(observer_.Kit(), handle_, 2, hooks);
  return found;
}

std::variant<ConfigBlock, Problem> WindowLink::ReadBlock(std::uint8_t address) {
  ConfigBlock block{};
  const int result = ReadOutConfig(observer_.Kit(), handle_, address, block);
  // Only on kOk does the block leave this method; whatever a failed read put into it is dropped.
  if (result == kOk) return block;
  return Worded(ProblemKind::kDeviceFailed, observer_.Last().step, FormatText(texts_.readFailed, {StepFailure(result)}));
}

}  // namespace tkr
