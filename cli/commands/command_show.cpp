// tkr20 show: a configuration file as a person reads it, or as JSON.
#include <CLI/CLI.hpp>

#include "cli/config_source.h"
#include "cli/messages.h"
#include "cli/output/config_output.h"
#include "cli/tool.h"
#include "i18n/string_ids.h"

namespace tkr::cli {
namespace {

struct ShowOptions {
  std::string file;
  bool json = false;
  bool strict = false;
};

Outcome RunShow(Tool& tool, const ShowOptions& options) {
  // No base block is passed, so positions the file does not set show the values of a default
  // ConfigBlock{}.
  const Result<ConfigBlock> block =
      LoadConfigFile(options.file, tool.context().in, tool.ReadingRulesOf(options.strict));
  // Returns before OutputConfig runs, so a failed load leaves the output stream empty, also with
  // --json.
  if (auto* failure = std::get_if<Failure>(&block)) return *failure;
  OutputConfig(tool.out(), ViewOf(std::get<ConfigBlock>(block)), tool.Language(), options.json,
               {{"source", options.file}});
  return ExitCode::kSuccess;
}

}  // namespace

CommandAction AddShowCommand(CLI::App& app, Tool& tool) {
  // The parser fills these fields through references after this function has returned. The
  // action's copy of the shared_ptr keeps them alive until RunShow reads them.
  auto options = std::make_shared<ShowOptions>();
  CLI::App* command = app.add_subcommand("show", Message(kStrCliHelpShow));
  command->add_option("file", options->file, Message(kStrCliHelpFileOrStdin))->required()->type_name("FILE.tkr|-");
  AddJsonFlag(*command, options->json);
  AddStrictFlag(*command, options->strict);
  return [&tool, options] { return RunShow(tool, *options); };
}

}  // namespace tkr::cli
