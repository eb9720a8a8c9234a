// tkr20 report: a configuration as a picture of the switch front (SVG) or as a
// printable page (HTML), in the window's words; -o's extension picks which.
#include <ctime>

#include <CLI/CLI.hpp>

#include "cli/commands/building_report_command.h"
#include "cli/config_source.h"
#include "cli/config_sources.h"
#include "cli/file_cause_text.h"
#include "cli/messages.h"
#include "cli/option_checks.h"
#include "cli/output/json_output.h"
#include "cli/plan_session.h"
#include "cli/tool.h"
#include "device/i2c_transport.h"
#include "i18n/string_ids.h"
#include "report/report_file.h"

namespace tkr::cli {
namespace {

struct ReportOptions {
  std::string source;
  std::optional<std::uint8_t> address;
  std::string output;
  std::string journal;
  std::string format;  // svg or html; empty: from the extension of -o
  bool strict = false;
  bool json = false;
};

// What the report names as its source: the switch it was read from, or the
// file as it was given.
std::string SourceText(const ReportOptions& options, const ConfigSources& sources, UiLanguage language) {
  if (const auto address = sources.DeviceAddress(); options.source == kDeviceSource && address) {
    return DeviceSource(language, *address, kProductIoWarrior56);  // connecting accepts no other dongle
  }
  return options.source == kStandardInput ? Message(kStrCliStandardInput) : options.source;
}

const char* FormatKey(ReportFormat format) { return format == ReportFormat::kSvg ? "svg" : "html"; }

Result<ReportFormat> FormatOf(const ReportOptions& options) {
  if (options.format == "svg") return ReportFormat::kSvg;
  if (options.format == "html") return ReportFormat::kHtml;
  if (options.output == kStandardOutput) return Failure{ExitCode::kUsage, Message(kStrCliReportFormatNeeded)};
  if (const std::optional<ReportFormat> format = ReportFormatOf(PathFromUtf8(options.output))) return *format;
  return Failure{ExitCode::kUsage, Message(kStrCliReportExtension, {options.output})};
}

Outcome RunReport(Tool& tool, const ReportOptions& options) {
  if (provision::IsPlanName(options.source)) {
    return RunBuildingReport(tool, options.source, options.output, options.journal, options.strict, options.json);
  }
  const Result<ReportFormat> format = FormatOf(options);
  if (auto* failure = std::get_if<Failure>(&format)) return *failure;
  const bool toStandardOutput = options.output == kStandardOutput;
  const ReportFormat chosen = std::get<ReportFormat>(format);
  // Not read's advice: a report is a picture or a page, no file to write back.
  if (toStandardOutput && tool.context().outIsTerminal) {
    return Failure{ExitCode::kUsage, Message(kStrCliReportToTerminal, {FormatKey(chosen)})};
  }
  ConfigSources sources(tool, options.address, tool.ReadingRulesOf(options.strict));
  const Result<ConfigBlock> block = sources.Load(options.source);
  if (auto* failure = std::get_if<Failure>(&block)) return *failure;

  ReportInput input;
  input.block = std::get<ConfigBlock>(block);
  input.language = tool.Language();
  input.source = SourceText(options, sources, input.language);
  input.createdAt = ReportTimestamp(std::time(nullptr));
  if (toStandardOutput) {
    tool.out() << BuildReport(chosen, input);
    return ExitCode::kSuccess;
  }
  if (const FileError error = SaveReport(PathFromUtf8(options.output), chosen, input)) {
    TkrFileResult result;
    result.status = TkrFileStatus::kCannotWrite;
    result.error = error.code;
    result.cause = error.cause;
    return Failure{ExitCode::kFileFailed, Message(kStrCliReportCannotWrite, {options.output, FileCauseText(result)}),
                   {}, options.output};
  }
  if (options.json) {
    PrintJson(tool.out(), {{"file", options.output},
                           {"format", FormatKey(chosen)},
                           {"source", options.source}});
  }
  return Outcome::Confirmed();
}

}  // namespace

CommandAction AddReportCommand(CLI::App& app, Tool& tool) {
  auto options = std::make_shared<ReportOptions>();
  CLI::App* command = app.add_subcommand("report", Message(kStrCliHelpReport));
  command->add_option("source", options->source, Message(kStrCliHelpReportSource))
      ->required()
      ->type_name("FILE.tkr|-|device|PLAN.csv");
  command->add_option("-o,--output", options->output, Message(kStrCliHelpReportOutput))
      ->required()
      ->check(NotEmpty())
      ->type_name("OUT.svg|OUT.html|-|DIR/");
  command->add_option("--format", options->format, Message(kStrCliHelpReportFormat))
      ->check(OneOf({"svg", "html"}))
      ->type_name("svg|html");
  command->add_option("--journal", options->journal, Message(kStrCliHelpReportJournal))->type_name("FILE");
  AddAddressOption(*command, options->address);
  AddJsonFlag(*command, options->json);
  AddStrictFlag(*command, options->strict);
  return [&tool, options] { return RunReport(tool, *options); };
}

}  // namespace tkr::cli
