// tkr20 show: a configuration file as a person reads it, or as JSON.
#include "cli/config_output.h"
#include "cli/config_source.h"
#include "cli/tool.h"

namespace tkr::cli {
namespace {

struct ShowOptions {
  std::string file;
  bool json = false;
};

// No base is passed, so bytes that a short file does not reach keep the defaults of an empty
// ConfigBlock, whereas write fills them from the switch. A failure returns before the first
// output, so a refused file leaves no half-printed configuration.
Outcome RunShow(Tool& tool, const ShowOptions& options) {
  const Result<ConfigBlock> block = LoadConfigFile(options.file, tool.context().in);
  if (auto* failure = std::get_if<Failure>(&block)) return *failure;
  OutputConfig(tool.out(), ViewOf(std::get<ConfigBlock>(block)), tool.Language(), options.json,
               {{"source", options.file}});
  return ExitCode::kSuccess;
}

}  // namespace

CommandAction AddShowCommand(CLI::App& app, Tool& tool) {
  // The options are bound by reference here but filled in only when the command line is parsed,
  // after this function has returned. The copy of the shared pointer in the returned action keeps
  // them alive until then.
  auto options = std::make_shared<ShowOptions>();
  CLI::App* command = app.add_subcommand(
      "show", "print a configuration for a person to read: the rocker count and, per key side, its mode, scene or "
              "dim value, and the devices it addresses");
  command->add_option("file", options->file, "a .tkr file, or - for standard input")
      ->required()
      ->type_name("FILE.tkr|-");
  AddJsonFlag(*command, options->json);
  return [&tool, options] { return RunShow(tool, *options); };
}

}  // namespace tkr::cli
