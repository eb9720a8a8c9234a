// tkr20 doctor: what works between this computer and the switch, one line per
// check, for the first run on real hardware. It only reads: it switches the
// dongle to I2C, probes the bus and reads types and blocks, never writes to a
// switch.
#include <algorithm>
#include <cstdio>
#include <sstream>

#include <CLI/CLI.hpp>

#include "cli/arguments.h"
#include "cli/cli_texts.h"
#include "cli/config_output.h"
#include "cli/doctor.h"
#include "cli/messages.h"
#include "cli/scan_verdict.h"
#include "cli/tool.h"
#include "device/wall_switch.h"
#include "i18n/string_ids.h"

namespace tkr::cli {
namespace {

struct DoctorOptions {
  bool json = false;
};

// "0.125"; German writes a decimal comma.
std::string Milliseconds(std::int64_t micros, UiLanguage language) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", static_cast<double>(micros) / 1000.0);
  std::string milliseconds = text;
  if (language == UiLanguage::German) std::replace(milliseconds.begin(), milliseconds.end(), '.', ',');
  return milliseconds;
}

// Open, product ID (with the platform's kit, how many dongles it sees) and
// I2C mode, each its own line. False when the rest cannot go on.
bool DongleChecks(DoctorReport& report, DeviceSession& session, bool platformKit) {
  const Status failure = session.OpenDongle();
  const std::string product = FormatHex(session.ProductId(), 4);
  if (failure && (session.ProductId() == 0 || failure->code != ExitCode::kDeviceFailed)) {
    report.Fail("dongle", failure->code, report.Text(kStrDoctorDongleFailed, {failure->message}),
                {{"productId", session.ProductId() == 0 ? nlohmann::json(nullptr) : nlohmann::json(product)}});
    return false;
  }
  report.Ok("dongle", report.Text(kStrDoctorDongle, {product}), {{"productId", product}});
  if (platformKit) AttachedDonglesCheck(report);
  if (failure) {
    report.Fail("i2c", failure->code, report.Text(kStrDoctorI2cFailed, {failure->message}));
    return false;
  }
  report.Ok("i2c", report.Text(kStrDoctorI2cOn));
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
  const nlohmann::json facts = {{"devices", devices}};
  DoctorCheck* check = nullptr;
  if (Status fault = session.DeviceFault(report.Text(kStrCliWhatScan))) {
    check = &report.Fail("scan", fault->code, report.Text(kStrDoctorScanFailed, {fault->message}), facts);
    check->details = lines;
    return switches;
  }
  // Each device that did not give its type, as scan warns of it: the verdict
  // below may point at these lines.
  for (const ScanEntry& entry : found) {
    if (entry.type) continue;
    const std::string where = FormatAddress(entry.address);
    report.Warn("type", report.Text(kStrCliNoTypeGiven, {where, entry.typeFailure}), {{"address", where}});
  }
  if (const ScanVerdict verdict = JudgeScan(found); verdict.code != ExitCode::kSuccess) {
    check = &report.Fail("scan", verdict.code, report.Text(kStrDoctorScanFailed, {report.Text(verdict.text->id)}), facts);
  } else {
    check = &report.Ok("scan", report.Text(kStrDoctorScan, {std::to_string(found.size())}), facts);
  }
  check->details = lines;
  return switches;
}

void BlockCheck(DoctorReport& report, DeviceSession& session, std::uint8_t address) {
  const std::string where = FormatAddress(address);
  // The address is given, so no second switch is looked for and nothing is warned.
  std::ostringstream unused;
  Status failure = session.ConnectSwitch(address, SeveralSwitches::kWarnTakeLowest, unused);
  Result<ConfigBlock> block = failure ? Result<ConfigBlock>(*failure) : session.ReadBlock();
  if (auto* failed = std::get_if<Failure>(&block)) {
    report.Fail("block", failed->code, report.Text(kStrDoctorBlockFailed, {where, failed->message}),
                {{"address", where}});
    return;
  }
  const ConfigView view = ViewOf(std::get<ConfigBlock>(block));
  DoctorCheck& check = report.Ok("block", report.Text(kStrDoctorBlock, {where}),
                                 {{"address", where}, {"configuration", ConfigJson(view)}});
  std::ostringstream printed;
  PrintConfig(printed, view, report.Language());
  std::istringstream shown(printed.str());
  for (std::string line; std::getline(shown, line);) check.details.push_back(line);
}

void TimingCheck(DoctorReport& report, const DeviceSession& session) {
  std::vector<std::int64_t> micros = session.TransactionMicros();
  if (micros.empty()) return;
  std::sort(micros.begin(), micros.end());
  const std::int64_t median = micros.size() % 2 == 1
                                  ? micros[micros.size() / 2]
                                  : (micros[micros.size() / 2 - 1] + micros[micros.size() / 2]) / 2;
  const UiLanguage language = report.Language();
  report.Ok("timing",
            report.Text(kStrDoctorTiming, {std::to_string(micros.size()), Milliseconds(micros.front(), language),
                                           Milliseconds(median, language), Milliseconds(micros.back(), language)}),
            {{"transactions", micros.size()},
             {"minMicros", micros.front()},
             {"medianMicros", median},
             {"maxMicros", micros.back()}});
}

void KitChecks(DoctorReport& report, Tool& tool, bool platformKit) {
  Result<KitBackend> kit = tool.ChooseKit();
  if (auto* failure = std::get_if<Failure>(&kit)) {
    report.Fail("dongle", failure->code, report.Text(kStrDoctorDongleFailed, {failure->message}));
    return;
  }
  DeviceSession session(std::get<KitBackend>(kit), tool.Trace());
  if (!DongleChecks(report, session, platformKit)) return;
  for (std::uint8_t address : ScanCheck(report, session)) BlockCheck(report, session, address);
  TimingCheck(report, session);
}

std::string_view StatusName(CheckStatus status) {
  switch (status) {
    case CheckStatus::kOk: return "ok";
    case CheckStatus::kWarning: return "warning";
    default: return "failure";
  }
}

void PrintReport(std::ostream& out, const DoctorReport& report) {
  const unsigned words[] = {kStrDoctorOk, kStrDoctorWarning, kStrDoctorFailure};
  for (const DoctorCheck& check : report.Checks()) {
    out << report.Text(words[static_cast<int>(check.status)]) << '\t' << check.text << '\n';
    for (const std::string& line : check.details) out << '\t' << line << '\n';
  }
}

nlohmann::json ReportJson(const DoctorReport& report) {
  nlohmann::json checks = nlohmann::json::array();
  for (const DoctorCheck& check : report.Checks()) {
    nlohmann::json entry = check.facts;
    entry["check"] = check.check;
    entry["status"] = StatusName(check.status);
    entry["exitCode"] = static_cast<int>(check.code);
    checks.push_back(entry);
  }
  return {{"schema", 1}, {"checks", checks}, {"exitCode", static_cast<int>(report.FirstFailure())}};
}

Outcome Finish(Tool& tool, const DoctorReport& report, const DoctorOptions& options);

Outcome RunDoctor(Tool& tool, const DoctorOptions& options) {
  DoctorReport report(tool.Language());
  // The library or driver checks concern the platform's own kit; the
  // simulator and a replay have neither.
  const std::string& kit = tool.options().kit.name;
  const bool platformKit = kit.empty() || kit == DefaultKitName();
  if (platformKit) {
    if (!PlatformChecks(report, tool)) {
      report.Warn("kit", report.Text(kStrDoctorSkipped));
      return Finish(tool, report, options);
    }
  }
  KitChecks(report, tool, platformKit);
  return Finish(tool, report, options);
}

Outcome Finish(Tool& tool, const DoctorReport& report, const DoctorOptions& options) {
  if (options.json) {
    tool.out() << ReportJson(report).dump(2) << '\n';
  } else {
    PrintReport(tool.out(), report);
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
