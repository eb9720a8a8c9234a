// tkr20 plan check | plan new: a plan validated and shown with each
// location's state from the journal; a starter plan to fill in.
#include <filesystem>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "cli/arguments.h"
#include "cli/config_source.h"
#include "cli/messages.h"
#include "cli/plan_session.h"
#include "cli/tool.h"
#include "config/file_access.h"
#include "i18n/format_text.h"
#include "i18n/string_ids.h"
#include "provision/plan_status.h"

namespace tkr::cli {
namespace {

// Serves both subcommands. They bind the same `plan` field, which is harmless because one command
// line runs just one of them.
struct PlanOptions {
  std::string plan;
  std::string journal;
  std::string from;
  bool json = false;
  bool lenient = false;
  // Both pointers are set while the command is being registered and belong to CLI11; do not delete
  // them. After parsing, `check` tells which subcommand was used.
  CLI::App* check = nullptr;
  CLI::App* create = nullptr;
};

// Fixed keys for the JSON output, independent of the interface language. Windows-1252 leaves the
// switch and takes the final return, which also gives the function a value for anything the cases
// do not name.
std::string_view EncodingKey(provision::TextEncoding encoding) {
  switch (encoding) {
    case provision::TextEncoding::kUtf8: return "utf-8";
    case provision::TextEncoding::kUtf8WithBom: return "utf-8-bom";
    case provision::TextEncoding::kUtf16Le: return "utf-16le";
    case provision::TextEncoding::kUtf16Be: return "utf-16be";
    case provision::TextEncoding::kWindows1252: break;
  }
  return "windows-1252";
}

// Shows where a row's configuration comes from: `a.tkr: SUMMARY` for a file alone, `a.tkr +
// SUMMARY` when settings in the row are added to it, and just the summary when there is no file.
std::string Configuration(const provision::PlanRow& row) {
  const std::string summary = ConfigurationSummary(row.block);
  return row.file.empty() ? summary : row.file + (row.fromSettings ? " + " : ": ") + summary;
}

// A plan in error: every error, as data with --json.
Outcome Refused(Tool& tool, const PlanOptions& options, const provision::Plan& plan) {
  // As text, the errors travel back in the failure. With JSON they go to the output as a document,
  // and the exit code alone reports the refusal.
  if (!options.json) return PlanRefused(options.plan, plan);
  nlohmann::json errors = nlohmann::json::array();
  for (const provision::PlanError& error : plan.errors) {
    errors.push_back({{"row", error.row}, {"column", error.column}, {"message", PlanErrorText(error)}});
  }
  tool.out() << nlohmann::json{{"schema", 1}, {"plan", options.plan}, {"errors", errors}}.dump(2) << '\n';
  return ExitCode::kFileFailed;
}

// Reads the plan, then the journal, and joins them into one state per location. A plan with errors
// ends the check before the journal is opened.
Outcome RunCheck(Tool& tool, const PlanOptions& options) {
  // A plan with errors in its rows still comes back as a Plan, with the errors listed in it; a
  // Failure here means there is no plan to show at all. Hence the two separate tests.
  Result<provision::Plan> loaded = ReadPlanFile(options.plan, WritingRules(tool, options.lenient));
  if (auto* failure = std::get_if<Failure>(&loaded)) return *failure;
  const provision::Plan& plan = std::get<provision::Plan>(loaded);
  if (!plan.errors.empty()) return Refused(tool, options, plan);
  const std::string journalName = provision::JournalNameFor(options.plan, options.journal);
  Result<std::unique_ptr<provision::Journal>> journal = LoadJournal(tool, journalName);
  if (auto* failure = std::get_if<Failure>(&journal)) return *failure;
  // A reference into the journal that `journal` owns, so that result must stay alive as long as
  // `entries` and `status` are used.
  const provision::JournalText& entries = std::get<std::unique_ptr<provision::Journal>>(journal)->Text();

  const UiLanguage language = tool.Language();
  nlohmann::json locations = nlohmann::json::array();
  // The rows of the status point back at the plan's rows and at the journal's entries instead of
  // standing alone, so neither may be changed or released before the loop is done.
  const provision::PlanStatus status = provision::StatusOf(plan, entries);
  // Text is printed as it is produced, so its heading comes first. JSON rows are collected and
  // printed once after the loop, because the output has to be a single document.
  if (!options.json) {
    tool.out() << TextOf(language, kStrColumnLocation) << '\t' << TextOf(language, kStrColumnState) << '\t'
               << TextOf(language, kStrColumnTime) << '\t' << TextOf(language, kStrColumnConfiguration) << '\n';
  }
  for (const auto& [rowOf, state, last] : status.rows) {
    const provision::PlanRow& row = *rowOf;
    // `last` is null for a location without a journal entry. The empty time then becomes `-` in
    // the text, which keeps the tab-separated columns filled, and null in the JSON.
    const std::string time = last != nullptr ? last->time : std::string();
    if (options.json) {
      locations.push_back({{"location", row.location},
                           {"row", row.row},
                           {"state", provision::LocationStateKey(state)},
                           {"time", last != nullptr ? nlohmann::json(time) : nullptr},
                           {"configuration", Configuration(row)},
                           {"file", row.file.empty() ? nlohmann::json(nullptr) : nlohmann::json(row.file)},
                           {"address", row.address ? nlohmann::json(FormatAddress(*row.address)) : nullptr},
                           {"note", row.note}});
    } else {
      tool.out() << row.location << '\t' << StateText(language, state) << '\t' << (time.empty() ? "-" : time) << '\t'
                 << Configuration(row) << '\n';
    }
  }
  if (options.json) {
    tool.out() << nlohmann::json{{"schema", 1},
                                 {"plan", options.plan},
                                 {"journal", journalName},
                                 {"encoding", EncodingKey(plan.encoding)},
                                 {"separator", std::string(1, plan.separator)},
                                 {"locations", locations},
                                 {"done", status.done}}
                      .dump(2)
               << '\n';
  } else {
    // A plan of one row has its own sentence, since the plural wording would not fit the number 1.
    const unsigned summary = plan.rows.size() == 1 ? kStrPlanSummaryOne : kStrPlanSummary;
    tool.out() << FormatText(TextOf(language, summary),
                             {std::to_string(plan.rows.size()), std::to_string(status.done)})
               << '\n';
  }
  // The states do not affect the exit code: a valid plan with no location done still succeeds.
  return ExitCode::kSuccess;
}

// Writes the starter plan last, after the target name and the `--from` file have both been
// accepted, so a refused call creates nothing.
Outcome RunNew(Tool& tool, const PlanOptions& options) {
  const std::filesystem::path path = PathFromUtf8(options.plan);
  // Without this test an existing plan would be overwritten, because ReplaceWholeFile replaces
  // what is there.
  if (std::filesystem::exists(path)) {
    return Failure{ExitCode::kUsage, Message(kStrCliPlanExists, {options.plan})};
  }
  std::string file;
  if (!options.from.empty()) {
    // An empty stream is passed in place of the tool's standard input, so this check consumes
    // nothing from it. The loaded block is not used either; what counts is whether the file can be
    // read.
    std::istringstream none;
    const Result<ConfigBlock> checked = LoadConfigFile(options.from, none, {LenientReading::kQuiet});
    if (const auto* failure = std::get_if<Failure>(&checked)) return *failure;
    // Relative to the plan's folder, as the plan reads it.
    const std::filesystem::path relative =
        std::filesystem::proximate(PathFromUtf8(options.from), std::filesystem::absolute(path).parent_path());
    // The generic form uses forward slashes on each platform: for `plans/house.csv` and `--from
    // configs/a.tkr` the plan gets `../configs/a.tkr`. The plan's path is made absolute first
    // because a bare `house.csv` has an empty parent. Where no relative path exists, as between
    // two Windows drives, proximate returns a full path. The characters are copied one by one
    // since a u8 string may have a different character type from std::string.
    const auto u8 = relative.generic_u8string();
    file.assign(u8.begin(), u8.end());
  }
  // `file` is empty when `--from` was not given.
  const std::string text = provision::StarterPlan(file, tool.Language());
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  // The bytes are a view into `text`, which must outlive the call.
  if (const FileError error = ReplaceWholeFile(path.native(), {bytes, text.size()})) {
    return Failure{ExitCode::kFileFailed, Message(kStrCliPlanCannotWrite, {options.plan})};
  }
  return ExitCode::kSuccess;
}

}  // namespace

CommandAction AddPlanCommand(CLI::App& app, Tool& tool) {
  auto options = std::make_shared<PlanOptions>();
  CLI::App* command = app.add_subcommand("plan", Message(kStrCliHelpPlan));
  // Exactly one subcommand has to be given. The choice at the end relies on this: if `check` was
  // not parsed, it must have been `new`.
  command->require_subcommand(1);
  options->check = command->add_subcommand("check", Message(kStrCliHelpPlanCheck));
  options->check->add_option("plan", options->plan, Message(kStrCliHelpPlanFile))->required()->type_name("PLAN.csv");
  options->check->add_option("--journal", options->journal, Message(kStrCliHelpPlanJournal))->type_name("FILE");
  options->check->add_flag("--lenient", options->lenient, Message(kStrCliHelpPlanLenient));
  AddJsonFlag(*options->check, options->json);
  options->create = command->add_subcommand("new", Message(kStrCliHelpPlanNew));
  options->create->add_option("plan", options->plan, Message(kStrCliHelpPlanNewFile))
      ->required()
      ->type_name("PLAN.csv");
  options->create->add_option("--from", options->from, Message(kStrCliHelpPlanFrom))->type_name("FILE.tkr");
  // Labelled as the tool labels its own subcommands: CLI11 gives a nested
  // one its help flag before the tool's option group exists.
  for (CLI::App* sub : {options->check, options->create}) {
    // Lets an option the subcommand does not know be tried on its parent, so options of the outer
    // commands may also stand after `plan check` or `plan new`.
    sub->fallthrough();
    sub->group(Message(kStrCliLabelSubcommands));
    sub->set_help_flag("-h,--help", Message(kStrCliHelpHelp));
    sub->footer(ExitCodeHelp());
  }
  return [&tool, options] {
    // `parsed()` has a meaning just after CLI11 has read the command line, so the question is
    // asked inside the action and not during registration.
    return options->check->parsed() ? RunCheck(tool, *options) : RunNew(tool, *options);
  };
}

}  // namespace tkr::cli
