// tkr20 scan: every even address 2..254, the type of each device that
// answers, and whether it is a TKR20.
#include <algorithm>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "cli/arguments.h"
#include "cli/messages.h"
#include "cli/output/bus_devices.h"
#include "cli/output/cli_texts.h"
#include "cli/output/json_output.h"
#include "cli/problem_failure.h"
#include "cli/tool.h"
#include "device/diagnosis_link.h"
#include "device/wall_switch.h"
#include "i18n/string_ids.h"

namespace tkr::cli {
namespace {

struct ScanOptions {
  bool json = false;
};

void PrintTable(std::ostream& out, const std::vector<BusDevice>& found, UiLanguage language) {
  out << BusDeviceHeading(language) << '\n';
  for (const BusDevice& device : found) out << BusDeviceRow(device, language) << '\n';
}

void PrintDongles(std::ostream& out, const std::vector<DongleListing>& dongles, UiLanguage language) {
  const CliTexts& texts = TextsOf(language);
  out << texts.dongle << '\t' << texts.node << '\t' << texts.serial << '\n';
  for (const DongleListing& dongle : dongles) {
    out << dongle.number << '\t' << dongle.node << '\t' << (dongle.serial.empty() ? texts.typeUnknown : dongle.serial)
        << '\n';
  }
}

nlohmann::json DonglesJson(const std::vector<DongleListing>& dongles) {
  nlohmann::json list = nlohmann::json::array();
  for (const DongleListing& dongle : dongles) {
    list.push_back({{"dongle", dongle.number},
                    {"node", dongle.node},
                    {"serial", dongle.serial.empty() ? nlohmann::json(nullptr) : nlohmann::json(dongle.serial)}});
  }
  return {{"dongles", list}};
}

// Several dongles and none picked: the list, so the user can pick one.
std::optional<Outcome> ListSeveralDongles(Tool& tool, const ScanOptions& options) {
  if (!tool.options().kit.dongle.empty()) return std::nullopt;
  Result<KitBackend> kit = tool.ChooseKit();
  auto* backend = std::get_if<KitBackend>(&kit);
  if (backend == nullptr || !backend->dongles) return std::nullopt;
  const std::vector<DongleListing> dongles = backend->dongles();
  if (dongles.size() < 2) return std::nullopt;
  if (options.json) {
    PrintJson(tool.out(), DonglesJson(dongles));
  } else {
    PrintDongles(tool.out(), dongles, tool.Language());
  }
  tool.err() << "tkr20: " << Message(kStrCliSeveralDonglesListed, {std::to_string(dongles.size())}) << '\n';
  return Outcome(ExitCode::kSuccess);
}

Outcome RunScan(Tool& tool, const ScanOptions& options) {
  if (std::optional<Outcome> listed = ListSeveralDongles(tool, options)) return *listed;
  Result<Tool::Connection> connection = tool.OpenDongle();
  if (auto* failure = std::get_if<Failure>(&connection)) return *failure;
  DeviceSession& session = *std::get<Tool::Connection>(connection).session;

  std::ostream& err = tool.err();
  // The trace shares the terminal line; progress would run into it.
  const bool progress = tool.context().errIsTerminal && tool.Trace() == nullptr;
  const std::vector<BusDevice> found = session.Scan([&](std::uint8_t address) {
    if (progress) err << '\r' << Message(kStrCliScanning, {FormatAddress(address)}) << std::flush;
  });
  if (progress) err << '\r' << std::string(40, ' ') << '\r' << std::flush;
  if (Status fault = session.DeviceFault(Message(kStrCliWhatScan))) return *fault;
  for (const BusDevice& entry : found) {
    if (!entry.type) {
      err << "tkr20: " << Message(kStrCliNoTypeGiven, {FormatAddress(entry.address), entry.typeFailure}) << '\n';
    }
  }

  if (options.json) {
    PrintJson(tool.out(), nlohmann::json{{"devices", BusDevicesJson(found)}});
  } else {
    PrintTable(tool.out(), found, tool.Language());
  }
  if (const std::optional<Problem> problem = JudgeBus(found)) {
    return FailureOf(*problem, tool.Language());
  }
  return ExitCode::kSuccess;
}

}  // namespace

CommandAction AddScanCommand(CLI::App& app, Tool& tool) {
  auto options = std::make_shared<ScanOptions>();
  CLI::App* command = app.add_subcommand("scan", Message(kStrCliHelpScan));
  AddJsonFlag(*command, options->json);
  return [&tool, options] { return RunScan(tool, *options); };
}

}  // namespace tkr::cli
