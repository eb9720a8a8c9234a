/*
 * Runs the hardware check from the platform's own checks through the dongle and the bus to each
 * switch. Diagnose opens the link, DongleChecks decides whether the bus can be used, ScanCheck
 * lists the devices and returns the addresses of the TKR20s, and BlockCheck reads the
 * configuration of each. All of them write to the same Diagnosis and share one link. A failure up
 * to the I2C mode ends the run, whereas a failed scan or block read does not stop what follows.
 */
#include "device/diagnosis_link.h"

#include <algorithm>

#include "device/hex_text.h"
#include "device/wall_switch.h"
#include "i18n/string_ids.h"

namespace tkr {
namespace {

// Open, product ID and I2C mode, each its own line. False when the rest
// cannot go on.
bool DongleChecks(Diagnosis& diagnosis, DiagnosisLink& link, bool platformKit) {
  // The problem is kept until the product ID is known, because the two together tell how far
  // opening got. ID 0 with a problem fails "dongle"; a non-zero ID with kDeviceFailed passes
  // "dongle" and fails "i2c".
  const std::optional<Problem> problem = link.OpenDongle();
  const std::uint32_t productId = link.ProductId();
  const std::string product = HexNumber(productId, 4);
  // A device failure after the product ID came is the I2C mode's.
  if (problem && (productId == 0 || problem->kind != ProblemKind::kDeviceFailed)) {
    diagnosis.Fail("dongle", problem->kind, Said(kStrDoctorDongleFailed, {WordsOf(*problem)}),
                   {productId == 0 ? Fact("productId", nullptr) : Fact("productId", product)});
    return false;
  }
  diagnosis.Ok("dongle", Said(kStrDoctorDongle, {product}), {{"productId", product}});
  if (platformKit) AttachedDonglesCheck(diagnosis);
  if (problem) {
    diagnosis.Fail("i2c", problem->kind, Said(kStrDoctorI2cFailed, {WordsOf(*problem)}));
    return false;
  }
  diagnosis.Ok("i2c", Said(kStrDoctorI2cOn));
  return true;
}

// The whole bus, as a scan lists and judges it; the TKR20s found.
std::vector<std::uint8_t> ScanCheck(Diagnosis& diagnosis, DiagnosisLink& link) {
  const std::vector<BusDevice> found = link.Scan();
  std::vector<std::uint8_t> switches;
  for (const BusDevice& device : found) {
    if (IsTkr20(device)) switches.push_back(device.address);
  }
  if (const std::optional<Problem> fault = link.ScanFault()) {
    diagnosis.Fail("scan", fault->kind, Said(kStrDoctorScanFailed, {WordsOf(*fault)})).devices = found;
    // Switches that answered before the fault are still returned, so their blocks are read even
    // though the scan failed.
    return switches;
  }
  // Each device that did not give its type, as a scan warns of it: the
  // verdict below may point at these lines.
  for (const BusDevice& device : found) {
    if (device.type) continue;
    const std::string where = HexNumber(device.address, 2);
    diagnosis.Warn("type", Said(kStrCliNoTypeGiven, {where, device.typeFailure}), {{"address", where}});
  }
  if (const std::optional<Problem> verdict = JudgeBus(found)) {
    diagnosis.Fail("scan", verdict->kind, Said(kStrDoctorScanFailed, {WordsOf(*verdict)})).devices = found;
  } else {
    diagnosis.Ok("scan", Said(kStrDoctorScan, {std::to_string(found.size())})).devices = found;
  }
  return switches;
}

void BlockCheck(Diagnosis& diagnosis, DiagnosisLink& link, std::uint8_t address) {
  const std::string where = HexNumber(address, 2);
  std::variant<ConfigBlock, Problem> block = link.ReadBlock(address);
  if (const Problem* problem = std::get_if<Problem>(&block)) {
    diagnosis.Fail("block", problem->kind, Said(kStrDoctorBlockFailed, {where, WordsOf(*problem)}),
                   {{"address", where}});
    return;
  }
  diagnosis.Ok("block", Said(kStrDoctorBlock, {where}), {{"address", where}}).block = std::get<ConfigBlock>(block);
}

}  // namespace

// A device without a type never matches, as an empty optional is unequal to every value.
bool IsTkr20(const BusDevice& device) { return device.type == kSwitchTypeTkr20; }

// The order of the tests sets the verdict: one TKR20 is enough, whatever else is there. Without
// one, a single untyped device makes it kDeviceFailed, since that device might be a TKR20;
// kNoSwitch is left for an empty bus or one where each device named another type.
std::optional<Problem> JudgeBus(const std::vector<BusDevice>& found) {
  if (std::any_of(found.begin(), found.end(), IsTkr20)) return std::nullopt;
  if (found.empty()) return Problem{ProblemKind::kNoSwitch, {}, {}, kStrCliNoDeviceOnBus, {}};
  if (std::any_of(found.begin(), found.end(), [](const BusDevice& device) { return !device.type; })) {
    return Problem{ProblemKind::kDeviceFailed, {}, {}, kStrCliNoTkr20SomeUntyped, {}};
  }
  return Problem{ProblemKind::kNoSwitch, {}, {}, kStrCliNoTkr20OnlyOthers, {}};
}

void Diagnose(Diagnosis& diagnosis, bool platformKit, const LinkOpener& openLink) {
  Diagnose(diagnosis, platformKit ? PlatformCheck(PlatformChecks) : PlatformCheck(), openLink);
}

void Diagnose(Diagnosis& diagnosis, const PlatformCheck& platform, const LinkOpener& openLink) {
  // An empty function stands for a kit that is not the platform's own: both the platform checks
  // and the count of attached dongles are then left out.
  const bool platformKit = platform != nullptr;
  if (platformKit && !PlatformDiagnosis(diagnosis, platform)) return;
  std::variant<std::unique_ptr<DiagnosisLink>, Problem> opened = openLink();
  if (const Problem* problem = std::get_if<Problem>(&opened)) {
    diagnosis.Fail("dongle", problem->kind, Said(kStrDoctorDongleFailed, {WordsOf(*problem)}));
    return;
  }
  // `opened` keeps ownership, so the link lives until this function returns.
  DiagnosisLink& link = *std::get<std::unique_ptr<DiagnosisLink>>(opened);
  if (!DongleChecks(diagnosis, link, platformKit)) return;
  // The scan runs once and to its end before the first block is read, so the "scan" line precedes
  // the "block" lines.
  for (std::uint8_t address : ScanCheck(diagnosis, link)) BlockCheck(diagnosis, link, address);
  // Asked for last, after the scan and the block reads have used the link.
  TimingCheck(diagnosis, link.TransactionMicros());
}

}  // namespace tkr
