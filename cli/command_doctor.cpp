// tkr20 doctor: what works between this computer and the switch, one line per
// check, for the first run on real hardware. It only reads: it switches the
// dongle to I2C, probes the bus and reads types and blocks, never writes to a
// switch.
#include <sstream>

#include <CLI/CLI.hpp>

#include "cli/arguments.h"
#include "cli/cli_texts.h"
#include "cli/config_output.h"
#include "cli/doctor.h"
#include "cli/messages.h"
#include "cli/problem_failure.h"
#include "cli/scan_verdict.h"
#include "cli/tool.h"
#include "device/diagnosis.h"
#include "device/wall_switch.h"
#include "i18n/string_ids.h"

namespace tkr::cli {
namespace {

struct DoctorOptions {
  bool json = false;
};

// Open, product ID (with the platform's kit, how many dongles it sees) and
// I2C mode, each its own line. False when the rest cannot go on.
bool DongleChecks(DoctorReport& report, DeviceSession& session, bool platformKit) {
  const Status failure = session.OpenDongle();
  const std::string product = FormatHex(session.ProductId(), 4);
  Diagnosis& checks = report.Checks();
  if (failure && (session.ProductId() == 0 || failure->code != ExitCode::kDeviceFailed)) {
    checks.Fail("dongle", KindOf(failure->code), Said(kStrDoctorDongleFailed, {failure->message}),
                {session.ProductId() == 0 ? Fact("productId", nullptr) : Fact("productId", product)});
    return false;
  }
  checks.Ok("dongle", Said(kStrDoctorDongle, {product}), {{"productId", product}});
  if (platformKit) AttachedDonglesCheck(checks);
  if (failure) {
    checks.Fail("i2c", KindOf(failure->code), Said(kStrDoctorI2cFailed, {failure->message}));
    return false;
  }
  checks.Ok("i2c", Said(kStrDoctorI2cOn));
  return true;
}

// The whole bus, as tkr20 scan lists and judges it; the TKR20s found.
std::vector<std::uint8_t> ScanCheck(DoctorReport& report, DeviceSession& session) {
  const std::vector<ScanEntry> found = session.Scan(nullptr);
  const CliTexts& texts = TextsOf(report.Language());
  nlohmann::json devices = nlohmann::json::array();
  std::vector<std::string> lines;
  std::vector<std::uint8_t> switches;
  for (const ScanEntry& entry : found) {
    const bool tkr20 = IsTkr20(entry);
    if (tkr20) switches.push_back(entry.address);
    devices.push_back({{"address", FormatAddress(entry.address)},
                       {"type", entry.type ? nlohmann::json(*entry.type) : nlohmann::json(nullptr)},
                       {"tkr20", tkr20}});
    lines.push_back(FormatAddress(entry.address) + '\t' +
                    (entry.type ? std::to_string(*entry.type) : std::string(texts.typeUnknown)) + '\t' +
                    (tkr20 ? std::string("TKR20") : std::string(entry.type ? texts.otherDevice : texts.typeUnknown)));
  }
  Diagnosis& checks = report.Checks();
  const DoctorExtra extra{lines, {{"devices", devices}}};
  if (Status fault = session.DeviceFault(report.Text(Said(kStrCliWhatScan)))) {
    checks.Fail("scan", KindOf(fault->code), Said(kStrDoctorScanFailed, {fault->message}));
    report.ExtraOfLatest() = extra;
    return switches;
  }
  // Each device that did not give its type, as scan warns of it: the verdict
  // below may point at these lines.
  for (const ScanEntry& entry : found) {
    if (entry.type) continue;
    const std::string where = FormatAddress(entry.address);
    checks.Warn("type", Said(kStrCliNoTypeGiven, {where, entry.typeFailure}), {{"address", where}});
  }
  if (const ScanVerdict verdict = JudgeScan(found); verdict.code != ExitCode::kSuccess) {
    checks.Fail("scan", KindOf(verdict.code), Said(kStrDoctorScanFailed, {Said(verdict.text)}));
  } else {
    checks.Ok("scan", Said(kStrDoctorScan, {std::to_string(found.size())}));
  }
  report.ExtraOfLatest() = extra;
  return switches;
}

void BlockCheck(DoctorReport& report, DeviceSession& session, std::uint8_t address) {
  const std::string where = FormatAddress(address);
  // The address is given, so no second switch is looked for and nothing is warned.
  std::ostringstream unused;
  Status failure = session.ConnectSwitch(address, SeveralSwitches::kWarnTakeLowest, unused);
  Result<ConfigBlock> block = failure ? Result<ConfigBlock>(*failure) : session.ReadBlock();
  if (auto* failed = std::get_if<Failure>(&block)) {
    report.Checks().Fail("block", KindOf(failed->code), Said(kStrDoctorBlockFailed, {where, failed->message}),
                         {{"address", where}});
    return;
  }
  const ConfigView view = ViewOf(std::get<ConfigBlock>(block));
  report.Checks().Ok("block", Said(kStrDoctorBlock, {where}), {{"address", where}});
  DoctorExtra& extra = report.ExtraOfLatest();
  extra.facts["configuration"] = ConfigJson(view);
  std::ostringstream printed;
  PrintConfig(printed, view, report.Language());
  std::istringstream shown(printed.str());
  for (std::string line; std::getline(shown, line);) extra.details.push_back(line);
}

void KitChecks(DoctorReport& report, Tool& tool, bool platformKit) {
  Result<KitBackend> kit = tool.ChooseKit();
  if (auto* failure = std::get_if<Failure>(&kit)) {
    report.Checks().Fail("dongle", KindOf(failure->code), Said(kStrDoctorDongleFailed, {failure->message}));
    return;
  }
  DeviceSession session(std::get<KitBackend>(kit), tool.Trace());
  if (!DongleChecks(report, session, platformKit)) return;
  for (std::uint8_t address : ScanCheck(report, session)) BlockCheck(report, session, address);
  TimingCheck(report.Checks(), session.TransactionMicros());
}

Outcome Finish(Tool& tool, const DoctorReport& report, const DoctorOptions& options);

Outcome RunDoctor(Tool& tool, const DoctorOptions& options) {
  DoctorReport report(tool.Language());
  const std::optional<KitDescription> kit = DescribeKit(tool.options().kit.name);
  const bool platformKit = kit && IsPlatformKit(*kit);
  if (platformKit && !PlatformDiagnosis(report.Checks())) return Finish(tool, report, options);
  KitChecks(report, tool, platformKit);
  return Finish(tool, report, options);
}

Outcome Finish(Tool& tool, const DoctorReport& report, const DoctorOptions& options) {
  if (options.json) {
    tool.out() << report.Json().dump(2) << '\n';
  } else {
    report.Print(tool.out());
  }
  // Each failing line already said what to do.
  return report.FirstFailure();
}

}  // namespace

CommandAction AddDoctorCommand(CLI::App& app, Tool& tool) {
  auto options = std::make_shared<DoctorOptions>();
  CLI::App* command = app.add_subcommand("doctor", Message(kStrCliHelpDoctor));
  AddJsonFlag(*command, options->json);
  return [&tool, options] { return RunDoctor(tool, *options); };
}

}  // namespace tkr::cli
