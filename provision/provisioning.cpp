/*
 * Takes one switch through its steps and carries what was learned in a single Attempt. Identify
 * comes first in every path and fills in the address and the block found; a read or an audit stops
 * there, while WriteIdentified goes on to compare, write and read back. The first step to fail
 * ends the work, and its step and code stay in the attempt.
 */
#include "provision/provisioning.h"

#include <array>

#include "device/i2c_transport.h"
#include "device/wall_switch.h"

namespace tkr::provision {
namespace {

// Works on a copy of the attempt, so blocks read before the failure are kept in the result.
Attempt Failed(Attempt attempt, Step step, int code) {
  attempt.result = Attempt::Result::kFailed;
  attempt.step = step;
  attempt.code = code;
  return attempt;
}

// Detect, type and read: what both provisioning and an audit begin with.
Attempt Identify(const KitFunctions& kit, DongleHandle handle, std::uint8_t address) {
  Attempt attempt;
  attempt.address = address;
  // The probe yields only yes or no, so a fixed code stands in for a device result.
  if (!ProbeSwitchAddress(kit, handle, address)) return Failed(attempt, Step::kDetect, kNothingDone);
  const int type = ReadSwitchType(kit, handle, address);
  // A negative value is an error code; any other is the type byte, which becomes the code when the
  // type is wrong.
  if (type < 0) return Failed(attempt, Step::kDetect, type);
  if (type != kSwitchTypeTkr20) return Failed(attempt, Step::kType, type);
  ConfigBlock before{};
  if (const int result = ReadOutConfig(kit, handle, address, before); result != kOk) {
    return Failed(attempt, Step::kRead, result);
  }
  attempt.before = before;
  // Unchanged holds until a write is verified, and it makes Done() true for the callers.
  attempt.result = Attempt::Result::kUnchanged;
  return attempt;
}

}  // namespace

std::string_view StepKey(Step step) {
  // Indexed by the step's value, so the order must follow Step.
  static constexpr std::array<std::string_view, 5> kKeys = {"detect", "type", "read", "write", "verify"};
  return kKeys[static_cast<std::size_t>(step)];
}

std::string Attempt::JournalResult() const {
  switch (result) {
    case Result::kVerified: return "verified";
    case Result::kUnchanged:
      // Only an audit sets `equal`, so a plain read or a skipped write falls through to
      // "unchanged".
      if (equal) return *equal ? "equal" : "different";
      return "unchanged";
    case Result::kFailed: break;
  }
  return "failed:" + std::string(StepKey(step));
}

Attempt ReadSwitch(const KitFunctions& kit, DongleHandle handle, std::uint8_t address) {
  Attempt attempt = Identify(kit, handle, address);
  attempt.after = attempt.before;
  return attempt;
}

Attempt AuditSwitch(const KitFunctions& kit, DongleHandle handle, std::uint8_t address, const ConfigBlock& expected) {
  Attempt attempt = ReadSwitch(kit, handle, address);
  // After a failure `equal` stays unset, so a switch that could not be read is not reported as
  // different.
  if (attempt.Done()) attempt.equal = attempt.after == expected;
  return attempt;
}

Attempt IdentifySwitch(const KitFunctions& kit, DongleHandle handle, std::uint8_t address) {
  return Identify(kit, handle, address);
}

Attempt ProvisionSwitch(const KitFunctions& kit, DongleHandle handle, std::uint8_t address,
                        const ConfigBlock& block, const std::function<void()>& written) {
  return WriteIdentified(kit, handle, Identify(kit, handle, address), block, written);
}

Attempt WriteIdentified(const KitFunctions& kit, DongleHandle handle, Attempt found, const ConfigBlock& block,
                        const std::function<void()>& written) {
  Attempt attempt = std::move(found);
  const std::uint8_t address = attempt.address;
  // A failed identification is passed on as it is, and nothing is written.
  if (!attempt.Done()) return attempt;
  if (attempt.before == block) {
    attempt.after = block;
    return attempt;
  }
  if (const int result = WriteConfigBlock(kit, handle, address, block); result != kOk) {
    return Failed(attempt, Step::kWrite, result);
  }
  // Called before the read back, so it runs even when verification then fails.
  if (written) written();
  ConfigBlock after{};
  if (const int result = ReadOutConfig(kit, handle, address, after); result != kOk) {
    return Failed(attempt, Step::kVerify, result);
  }
  attempt.after = after;
  // A failure at kVerify with kOk means the read worked but the bytes differ; `after` is already
  // set and shows what the switch holds.
  if (after != block) return Failed(attempt, Step::kVerify, kOk);
  attempt.result = Attempt::Result::kVerified;
  return attempt;
}

}  // namespace tkr::provision
