// tkr20 set: edits fields of a .tkr file in place, by the panel model's rules.
#include "cli/arguments.h"
#include "cli/config_source.h"
#include "cli/mode_keys.h"
#include "cli/tool.h"
#include "config/setting_edit.h"

namespace tkr::cli {
namespace {

struct SetOptions {
  std::string file;
  // Kept as raw words. With `a.tkr 2B mode=direct-level level=50`, `file` is `a.tkr` and the other
  // three words land here for ParseSettingEdit to take apart.
  std::vector<std::string> arguments;  // [SIDE] FIELD=VALUE...
};

Failure Usage(std::string message) { return Failure{ExitCode::kUsage, std::move(message)}; }

// A mistake in the form of an edit gets a pointer to the help, which lists the fields; a
// well-formed edit that the rules refuse gets just its message.
Failure UsageOf(const SettingRefusal& refusal) {
  return Usage(refusal.syntax ? refusal.message + "; see tkr20 set --help" : refusal.message);
}

// Parse, load, edit in memory, then save: each step returns on failure, and the file is written by
// the last one alone. Keep that order, since the promise that a refused edit leaves the file
// unchanged rests on it.
Outcome RunSet(Tool& tool, const SetOptions& options) {
  const auto edit = ParseSettingEdit(options.arguments);
  if (auto* refusal = std::get_if<SettingRefusal>(&edit)) return UsageOf(*refusal);
  // Standard input has no place to write the result back to, so `-` is refused here, before
  // LoadConfigFile could read from the stream.
  if (options.file == kStandardInput) return Usage("set edits a file in place; name a .tkr file, not -");
  const Result<ConfigBlock> block = LoadConfigFile(options.file, tool.context().in);
  if (auto* failure = std::get_if<Failure>(&block)) return *failure;
  const auto edited = ApplySettingEdit(std::get<ConfigBlock>(block), std::get<SettingEdit>(edit));
  if (auto* refusal = std::get_if<SettingRefusal>(&edited)) {
    // Goes through UsageOf so that the hint to the help is kept: a syntax refusal reads `MESSAGE;
    // see tkr20 set --help; a.tkr is unchanged`.
    return Usage(UsageOf(*refusal).message + "; " + options.file + " is unchanged");
  }
  // A Status holds a value when there is a failure, so an empty one means the save succeeded.
  if (Status failure = SaveConfigFile(options.file, std::get<ConfigBlock>(edited))) return *failure;
  return ExitCode::kSuccess;
}

std::string SetHelp() {
  return "Fields (after SIDE, one of 1A, 1B, 2A, 2B):\n"
         "  mode=MODE           " + ModeKeyList() + ";\n"
         "                      B sides offer modes 2..7; in modes 0 and 1 the B side follows its A side\n"
         "  scene=N             go-to-scene: 0..15; jump-scenes: 1..15 (the last scene of the range)\n"
         "  level=P             direct-level: dim value 0..100 (%)\n"
         "  address=ADDR        all, device:N (short address 0..63) or group:N (0..15)\n"
         "  rockers=1|2         the rocker count; needs no SIDE\n"
         "Examples:\n"
         "  tkr20 set a.tkr 2B mode=direct-level level=50 address=device:5\n"
         "  tkr20 set a.tkr rockers=1\n\n" +
         ExitCodeHelp();
}

}  // namespace

CommandAction AddSetCommand(CLI::App& app, Tool& tool) {
  auto options = std::make_shared<SetOptions>();
  CLI::App* command = app.add_subcommand(
      "set", "edit fields of a .tkr file in place, atomically, by the window's panel rules; a value out of range "
             "or a mode the side does not offer is refused (exit 2) and the file stays unchanged");
  command->add_option("file", options->file, "the .tkr file to edit")->required()->type_name("FILE.tkr");
  // Takes the words left after the file name, and at least one is required, so a call that names
  // just the file is refused by CLI11 before RunSet runs.
  command->add_option("edits", options->arguments, "the key side, then the fields to set (listed below)")
      ->required()
      ->type_name("[SIDE] FIELD=VALUE");
  command->footer(SetHelp());
  return [&tool, options] { return RunSet(tool, *options); };
}

}  // namespace tkr::cli
