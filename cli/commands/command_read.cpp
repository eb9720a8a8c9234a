// tkr20 read: the switch's configuration, saved as a .tkr file or shown.
#include <CLI/CLI.hpp>

#include "cli/arguments.h"
#include "cli/config_source.h"
#include "cli/messages.h"
#include "cli/option_checks.h"
#include "cli/output/config_output.h"
#include "cli/tool.h"
#include "i18n/string_ids.h"

namespace tkr::cli {
namespace {

struct ReadOptions {
  std::optional<std::uint8_t> address;
  std::string output;
  bool json = false;
};

// The .tkr file's bytes as they are: the other end of a pipe reads a file.
Outcome SaveToStandardOutput(Tool& tool, const ConfigBlock& block) {
  const std::vector<std::uint8_t> bytes = FormatTkrFile(block);
  tool.context().rawOutput();
  tool.out().write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return ExitCode::kSuccess;
}

Outcome RunRead(Tool& tool, const ReadOptions& options) {
  if (options.output == kStandardOutput) {
    if (Status failure = CheckStandardOutput(tool.context().outIsTerminal)) return *failure;
  }
  Result<Tool::Connection> connection = tool.Connect(options.address);
  if (auto* failure = std::get_if<Failure>(&connection)) return *failure;
  DeviceSession& session = *std::get<Tool::Connection>(connection).session;
  const Result<ConfigBlock> block = session.ReadBlock();
  if (auto* failure = std::get_if<Failure>(&block)) return *failure;

  if (options.output == kStandardOutput) return SaveToStandardOutput(tool, std::get<ConfigBlock>(block));
  if (!options.output.empty()) {
    if (Status failure = SaveConfigFile(options.output, std::get<ConfigBlock>(block))) return *failure;
    return Outcome::Confirmed();
  }
  OutputConfig(tool.out(), ViewOf(std::get<ConfigBlock>(block)), tool.Language(), options.json,
               {{"source", "device"}, {"address", FormatAddress(session.SwitchAddress())}});
  return ExitCode::kSuccess;
}

}  // namespace

CommandAction AddReadCommand(CLI::App& app, Tool& tool) {
  auto options = std::make_shared<ReadOptions>();
  CLI::App* command = app.add_subcommand("read", Message(kStrCliHelpRead));
  AddAddressOption(*command, options->address);
  command->add_option("-o,--output", options->output, Message(kStrCliHelpReadOutput))
      ->check(NotEmpty())
      ->type_name("FILE.tkr|-");
  AddJsonFlag(*command, options->json)->excludes("--output");
  return [&tool, options] { return RunRead(tool, *options); };
}

}  // namespace tkr::cli
