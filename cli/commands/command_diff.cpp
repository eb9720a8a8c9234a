// tkr20 diff: two configurations, each a .tkr file or the switch, field by field.
#include <CLI/CLI.hpp>

#include "cli/config_sources.h"
#include "cli/messages.h"
#include "cli/output/config_output.h"
#include "cli/output/json_output.h"
#include "cli/tool.h"
#include "i18n/string_ids.h"

namespace tkr::cli {
namespace {

struct DiffOptions {
  std::string a;
  std::string b;
  // One address serves both sides, as both are loaded through the same ConfigSources.
  std::optional<std::uint8_t> address;
  bool json = false;
  bool strict = false;
};

// Loads `a` completely before `b`, and a failure of `a` returns before `b` is touched. Both sides
// follow the same reading rules, so `--strict` cannot apply to just one of them.
Outcome RunDiff(Tool& tool, const DiffOptions& options) {
  ConfigSources sources(tool, options.address, tool.ReadingRulesOf(options.strict));
  const Result<ConfigBlock> a = sources.Load(options.a);
  if (auto* failure = std::get_if<Failure>(&a)) return *failure;
  const Result<ConfigBlock> b = sources.Load(options.b);
  if (auto* failure = std::get_if<Failure>(&b)) return *failure;

  const UiLanguage language = tool.Language();
  // The order of the arguments follows the command line, so the first value of a difference
  // belongs to `a`.
  const auto differences = Differences(ViewOf(std::get<ConfigBlock>(a)), ViewOf(std::get<ConfigBlock>(b)), language);
  if (options.json) {
    PrintJson(tool.out(), {{"equal", differences.empty()}, {"differences", DifferencesJson(differences)}});
  } else {
    PrintDifferences(tool.out(), differences, language);
  }
  // Differing configurations get an exit code of their own, which lets a script tell them from a
  // failed read without parsing the output.
  return differences.empty() ? ExitCode::kSuccess : ExitCode::kDifferent;
}

}  // namespace

CommandAction AddDiffCommand(CLI::App& app, Tool& tool) {
  auto options = std::make_shared<DiffOptions>();
  CLI::App* command = app.add_subcommand("diff", Message(kStrCliHelpDiff));
  command->add_option("a", options->a, Message(kStrCliHelpDiffA))->required()->type_name("A");
  command->add_option("b", options->b, Message(kStrCliHelpDiffB))->required()->type_name("B");
  AddAddressOption(*command, options->address);
  AddJsonFlag(*command, options->json);
  AddStrictFlag(*command, options->strict);
  // Copying the shared pointer keeps the parsed options alive until the action runs.
  return [&tool, options] { return RunDiff(tool, *options); };
}

}  // namespace tkr::cli
