// tkr20 report: a configuration as a picture of the switch front (SVG) or as a
// printable page (HTML), in the window's words; -o's extension picks which.
#include <ctime>

#include "cli/config_source.h"
#include "cli/config_sources.h"
#include "cli/building_report_command.h"
#include "cli/file_cause_text.h"
#include "cli/plan_session.h"
#include "cli/tool.h"
#include "device/i2c_transport.h"
#include "report/report_file.h"

namespace tkr::cli {
namespace {

// CLI11 writes these fields while it parses the command line, and RunReport reads them afterwards.
// `journal` has a use just for a plan; a report of one configuration ignores it.
struct ReportOptions {
  std::string source;
  std::optional<std::uint8_t> address;
  std::string output;
  std::string journal;
};

// What the report names as its source: the switch it was read from, or the
// file as it was given.
std::string SourceText(const ReportOptions& options, const ConfigSources& sources, UiLanguage language) {
  // Both conditions are needed: an address may be known while the source is a file, and without a
  // known address there is nothing to format. In that last case the word the user typed is
  // returned below.
  if (const auto address = sources.DeviceAddress(); options.source == kDeviceSource && address) {
    return DeviceSource(language, *address, kProductIoWarrior56);  // connecting accepts no other dongle
  }
  return options.source == kStandardInput ? "<standard input>" : options.source;
}

// Refuses a wrong output name before anything is loaded, so a mistyped extension costs no read of
// the switch. A failed load returns before SaveReport, so the output is then left as it was.
Outcome RunReport(Tool& tool, const ReportOptions& options) {
  // This has to come before the extension check: a plan's output may be a folder such as
  // `pictures/`, which names no format and would be refused below.
  if (IsPlanName(options.source)) return RunBuildingReport(tool, options.source, options.output, options.journal);
  const std::filesystem::path output = PathFromUtf8(options.output);
  const std::optional<ReportFormat> format = ReportFormatOf(output);
  if (!format) {
    return Failure{ExitCode::kUsage,
                   "the report " + options.output + " needs the extension .svg (picture) or .html (page); rename it"};
  }
  ConfigSources sources(tool, options.address);
  const Result<ConfigBlock> block = sources.Load(options.source);
  if (auto* failure = std::get_if<Failure>(&block)) return *failure;

  ReportInput input;
  input.block = std::get<ConfigBlock>(block);
  input.language = tool.Language();
  // Asked after Load, because the address shown for a switch comes from the same `sources` object
  // that did the reading.
  input.source = SourceText(options, sources, input.language);
  input.createdAt = ReportTimestamp(std::time(nullptr));
  // A FileError tests true when the write failed, so falling past this line means the report was
  // written.
  if (const FileError error = SaveReport(output, *format, input)) return ReportWriteFailure(options.output, error);
  return ExitCode::kSuccess;
}

}  // namespace

CommandAction AddReportCommand(CLI::App& app, Tool& tool) {
  // Shared ownership keeps the fields at one place in memory: CLI11 holds references to them from
  // here until parsing, which happens after this function has returned.
  auto options = std::make_shared<ReportOptions>();
  CLI::App* command = app.add_subcommand(
      "report", "write a configuration report: OUT.svg a picture of the switch front with every key side "
                "labelled, OUT.html a printable page (one A4 sheet) with the picture, a table of the key sides, "
                "the source, date, version and raw bytes");
  command->add_option("source", options->source, "a .tkr file, - for standard input, or the word device (the switch)")
      ->required()
      ->type_name("FILE.tkr|-|device|PLAN.csv");
  command->add_option("-o,--output", options->output,
                      "the report to write; its extension picks the format; for a plan OUT.html (a summary, then a "
                      "page per location) or DIR/ (a picture per location)")
      ->required()
      ->type_name("OUT.svg|OUT.html|DIR/");
  command->add_option("--journal", options->journal, "for a plan: its journal (default: PLAN.journal.csv)")
      ->type_name("FILE");
  AddAddressOption(*command, options->address);
  // The copy of the pointer keeps the options alive for the action; `tool` is held by reference
  // and must outlive it.
  return [&tool, options] { return RunReport(tool, *options); };
}

}  // namespace tkr::cli
