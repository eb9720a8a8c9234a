// tkr20 set: edits fields of a .tkr file in place, by the panel model's rules.
#include <CLI/CLI.hpp>

#include "cli/arguments.h"
#include "cli/config_source.h"
#include "cli/messages.h"
#include "cli/mode_keys.h"
#include "cli/output/config_output.h"
#include "cli/output/json_output.h"
#include "cli/tool.h"
#include "config/setting_edit.h"
#include "i18n/string_ids.h"

namespace tkr::cli {
namespace {

struct SetOptions {
  std::string file;
  std::vector<std::string> arguments;  // [SIDE] FIELD=VALUE...
  bool strict = false;
  bool json = false;
};

Failure Usage(std::string message) { return Failure{ExitCode::kUsage, std::move(message)}; }

std::string SeeSetHelp(const std::string& problem) { return Message(kStrCliSeeHelp, {problem, "tkr20 help set"}); }

std::string RefusalText(const SettingRefusal& refusal) {
  const std::string text = SettingRefusalText(refusal, MessageLanguage());
  return refusal.syntax ? SeeSetHelp(text) : text;
}

Outcome RunSet(Tool& tool, const SetOptions& options) {
  const auto edit = ParseSettingEdit(options.arguments);
  if (auto* refusal = std::get_if<SettingRefusal>(&edit)) return Usage(RefusalText(*refusal));
  if (options.file == kStandardInput) return Usage(Message(kStrCliSetNotStdin));
  const Result<ConfigBlock> block =
      LoadConfigFile(options.file, tool.context().in, tool.ReadingRulesOf(options.strict));
  if (auto* failure = std::get_if<Failure>(&block)) return *failure;
  const auto edited = ApplySettingEdit(std::get<ConfigBlock>(block), std::get<SettingEdit>(edit));
  if (auto* refusal = std::get_if<SettingRefusal>(&edited)) {
    return Failure{ExitCode::kUsage, Message(kStrCliSetUnchanged, {RefusalText(*refusal), options.file}), {},
                   options.file};
  }
  if (Status failure = SaveConfigFile(options.file, std::get<ConfigBlock>(edited))) return *failure;
  if (options.json) {
    const auto changes =
        Differences(ViewOf(std::get<ConfigBlock>(block)), ViewOf(std::get<ConfigBlock>(edited)), UiLanguage::English);
    PrintJson(tool.out(), {{"file", options.file},
                           {"changes", DifferencesJson(changes)},
                           {"block", ConfigJson(ViewOf(std::get<ConfigBlock>(edited)))["block"]}});
  }
  return Outcome::Confirmed();
}

std::string SetHelp() {
  return Message(kStrCliHelpSetFields, {ModeKeyList()}) + "\n\n" + ExitCodeHelp();
}

}  // namespace

CommandAction AddSetCommand(CLI::App& app, Tool& tool) {
  auto options = std::make_shared<SetOptions>();
  CLI::App* command = app.add_subcommand("set", Message(kStrCliHelpSet));
  command->add_option("file", options->file, Message(kStrCliHelpSetFile))->required()->type_name("FILE.tkr");
  command->add_option("edits", options->arguments, Message(kStrCliHelpSetEdits))
      ->required()
      ->type_name("[SIDE] FIELD=VALUE");
  AddJsonFlag(*command, options->json);
  AddStrictFlag(*command, options->strict);
  command->footer(SetHelp());
  return [&tool, options] { return RunSet(tool, *options); };
}

}  // namespace tkr::cli
