// The hardware check through the kit, in its order: the dongle (open,
// product ID, with the platform's kit how many dongles it sees, I2C mode),
// the whole bus as a scan judges it, the configuration of each TKR20 found,
// and how long the transactions took. It only reads: never writes to a
// switch. The front end's own link to the dongle does the work and words
// its failures; the checks say what they mean.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "block/config_block.h"
#include "block/problem.h"
#include "device/diagnosis.h"

namespace tkr {

class DiagnosisLink {
 public:
  virtual ~DiagnosisLink() = default;

  // Open the dongle, check its product ID, switch on I2C: the first problem.
  virtual std::optional<Problem> OpenDongle() = 0;
  // The product ID open asked for; 0 when it gave none.
  virtual std::uint32_t ProductId() const = 0;
  // Every even address of the bus.
  virtual std::vector<BusDevice> Scan() = 0;
  // The kit's own reason why the scan stopped early, if it did.
  virtual std::optional<Problem> ScanFault() = 0;
  // Connect to the TKR20 at `address` and read its configuration.
  virtual std::variant<ConfigBlock, Problem> ReadBlock(std::uint8_t address) = 0;
  // How long each transaction took, in microseconds.
  virtual std::vector<std::int64_t> TransactionMicros() const = 0;
};

bool IsTkr20(const BusDevice& device);

// None when a TKR20 answers; otherwise an empty bus, a device that did not
// give its type (it may be the switch: the link failed), or only other
// devices. Judged once for every front end's scan.
std::optional<Problem> JudgeBus(const std::vector<BusDevice>& found);

// The link to the kit, or why there is none.
using LinkOpener = std::function<std::variant<std::unique_ptr<DiagnosisLink>, Problem>()>;

// The whole check: with the platform's own kit its platform checks first
// (which may leave nothing to open), then the checks through the kit.
void Diagnose(Diagnosis& diagnosis, bool platformKit, const LinkOpener& openLink);
// The same with the platform's checks given (a window's tests look at
// folders of their own); null for a kit that is none of the platform's.
void Diagnose(Diagnosis& diagnosis, const PlatformCheck& platform, const LinkOpener& openLink);

}  // namespace tkr
