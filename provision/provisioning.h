// The steps that give one switch its configuration: detect (the switch
// answers and is a TKR20), compare (a switch that already holds the block is
// not written), write, verify (read back, all 33 bytes), and the record of
// the attempt for the journal. No input or output of its own: the front end
// reports what comes back.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "block/config_block.h"
#include "device/kit.h"

namespace tkr::provision {

enum class Step { kDetect, kType, kRead, kWrite, kVerify };

std::string_view StepKey(Step step);  // "detect", "type", "read", "write", "verify"

struct Attempt {
  enum class Result { kVerified, kUnchanged, kFailed };
  Result result = Result::kFailed;
  Step step = Step::kDetect;     // kFailed: where
  int code = 0;                  // kFailed: the device result code, or the type byte for kType
  std::uint8_t address = 0;
  std::optional<ConfigBlock> before;  // as read before writing
  std::optional<ConfigBlock> after;   // as read back (or as found, when unchanged)
  // kUnchanged: the switch was found configured as this other location of
  // the plan (still plugged in, or plugged in again), and was left alone.
  std::string configuredAs;
  // An audit's read: whether the switch holds the block it was compared
  // with. A read is neither verified nor unchanged, so the result says this.
  std::optional<bool> equal;

  bool Done() const { return result != Result::kFailed; }
  // "verified", "unchanged", "failed:write", ... as the journal has it;
  // an audit's read: "equal" or "different".
  std::string JournalResult() const;
};

// Detect, type and read: the switch as found (kUnchanged, with `before`),
// or the step that failed.
Attempt IdentifySwitch(const KitFunctions& kit, DongleHandle handle, std::uint8_t address);

// The rest of ProvisionSwitch, on a switch IdentifySwitch found.
Attempt WriteIdentified(const KitFunctions& kit, DongleHandle handle, Attempt found, const ConfigBlock& block,
                        const std::function<void()>& written = {});

// The switch at `address` gets `block`, on a dongle already open in I2C mode;
// `written` is called between the write and its verification.
Attempt ProvisionSwitch(const KitFunctions& kit, DongleHandle handle, std::uint8_t address, const ConfigBlock& block,
                        const std::function<void()>& written = {});

// Reads the switch at `address` for an audit: detect, type, read.
Attempt ReadSwitch(const KitFunctions& kit, DongleHandle handle, std::uint8_t address);

// ReadSwitch, and whether the switch holds `expected` (`equal`).
Attempt AuditSwitch(const KitFunctions& kit, DongleHandle handle, std::uint8_t address, const ConfigBlock& expected);

}  // namespace tkr::provision
