// tkr20 read: the switch's configuration, saved as a .tkr file or shown.
#include "cli/arguments.h"
#include "cli/config_output.h"
#include "cli/config_source.h"
#include "cli/tool.h"

namespace tkr::cli {
namespace {

struct ReadOptions {
  std::optional<std::uint8_t> address;
  std::string output;
  bool json = false;
};

Outcome RunRead(Tool& tool, const ReadOptions& options) {
  // Refused before connecting, so a usage mistake causes no device traffic.
  if (options.output == kStandardInput) {
    return Failure{ExitCode::kUsage, "-o - would save to a file named -; name a .tkr file, or leave out -o to print "
                                     "the configuration"};
  }
  Result<Tool::Connection> connection = tool.Connect(options.address);
  if (auto* failure = std::get_if<Failure>(&connection)) return *failure;
  // The session belongs to the connection, which therefore has to stay in scope until the switch's
  // address has been read for the output below.
  DeviceSession& session = *std::get<Tool::Connection>(connection).session;
  const Result<ConfigBlock> block = session.ReadBlock();
  if (auto* failure = std::get_if<Failure>(&block)) return *failure;

  // An empty name means that -o was not given. Saving prints nothing to standard output.
  if (!options.output.empty()) {
    if (Status failure = SaveConfigFile(options.output, std::get<ConfigBlock>(block))) return *failure;
    return ExitCode::kSuccess;
  }
  OutputConfig(tool.out(), ViewOf(std::get<ConfigBlock>(block)), tool.Language(), options.json,
               {{"source", "device"}, {"address", FormatAddress(session.SwitchAddress())}});
  return ExitCode::kSuccess;
}

}  // namespace

CommandAction AddReadCommand(CLI::App& app, Tool& tool) {
  auto options = std::make_shared<ReadOptions>();
  CLI::App* command = app.add_subcommand(
      "read", "read the switch's configuration; with -o save it as a .tkr file, else show it as show does");
  AddAddressOption(*command, options->address);
  command->add_option("-o,--output", options->output, "save the configuration to this .tkr file")
      ->type_name("FILE.tkr");
  // The saved file has no JSON form, so the two options together are a parse error. CLI11 looks up
  // the excluded option by name at this point, so --output must be added before this line.
  AddJsonFlag(*command, options->json)->excludes("--output");
  return [&tool, options] { return RunRead(tool, *options); };
}

}  // namespace tkr::cli
