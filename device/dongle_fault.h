// Why a dongle could not be opened or stopped answering, as data: the kind,
// what it concerns, and one line for the user that says what to do next, from
// the shared text tables. The Linux backend records these, a replay repeats
// them; the console tool prints the line and exits with the kind's code.
#pragma once

#include <string>

#include "i18n/text_table.h"

namespace tkr {

enum class DongleFaultKind {
  kNone,
  kNoDongle,        // no IO-Warrior56 on USB
  kNoDriver,        // on USB, but its I2C interface has no iowarrior node
  kDriverRefused,   // the driver took interface 0 but not the I2C interface
  kNoPermission,    // the node exists, but this user may not open it
  kBusy,            // another program holds the node
  kSeveralDongles,  // more than one attached and none picked
  kNoSuchDongle,    // the picked index or serial number is not attached
  kWrongInterface,  // the node is not the IO-Warrior56's 64-byte I2C interface
  kNodeMissing,     // sysfs lists the node, /dev has none (ENOENT)
  kOpenFailed,      // any other error while opening
  kTimeout,         // no reply (or no room for a request) within the time-out
  kUnplugged,       // the dongle went away during an operation
  kTransferFailed,  // any other error while writing or reading a report
};

// The step of a transfer a fault happened in.
enum class TransferStep { kNone, kWrite, kRead };

struct DongleFault {
  DongleFaultKind kind = DongleFaultKind::kNone;
  std::string node;         // the device node concerned, if any
  std::string detail;       // the picked dongle, the interface found, or the system's error text
  int count = 0;            // dongles attached (several, no such dongle)
  int timeoutMs = 0;        // the time-out that ran out
  TransferStep step = TransferStep::kNone;
  explicit operator bool() const { return kind != DongleFaultKind::kNone; }
};

// Exit code of the console tool for a fault: 3 no dongle (or not the right
// one), 4 no permission, 6 the device failed, 2 a dongle must be picked.
int ExitCodeOf(DongleFaultKind kind);

// One line in `language` that names the node or step and says what to do.
// operation names what the caller was doing, in that language (e.g.
// "select"); empty leaves it to the step.
std::string DescribeDongleFault(const DongleFault& fault, const std::string& operation = {},
                                UiLanguage language = UiLanguage::English);

}  // namespace tkr
