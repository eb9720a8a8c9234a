/*
 * Turns a plan and its journal into either one HTML document or a folder with one SVG per
 * location, chosen by the output name. RunBuildingReport settles that choice first, then loads the
 * plan and the journal, and builds a list of locations that both forms share. The folder form
 * hands the list to WritePictures, which records each file it has written; the HTML form renders
 * the list in memory and writes it in one go. Write failures on both paths are worded by
 * ReportWriteFailure, and the JSON summary is printed after a complete success.
 */
#include "cli/commands/building_report_command.h"

#include <ctime>
#include <filesystem>

#include "cli/config_source.h"
#include "cli/file_cause_text.h"
#include "cli/messages.h"
#include "cli/output/config_output.h"
#include "cli/output/json_output.h"
#include "cli/plan_session.h"
#include "config/file_access.h"
#include "i18n/string_ids.h"
#include "provision/location_names.h"
#include "report/building_locations.h"
#include "report/building_report.h"
#include "report/report_file.h"

namespace tkr::cli {
namespace {

// A trailing separator is enough, even if the folder does not exist yet: `pictures/` is a folder,
// while `pictures` counts as one just when it is already there. The empty test guards `back()`,
// which is undefined on an empty string.
bool NamesFolder(const std::string& output) {
  return (!output.empty() && (output.back() == '/' || output.back() == '\\')) ||
         std::filesystem::is_directory(PathFromUtf8(output));
}

std::vector<BuildingLocation> Locations(const provision::Plan& plan, const provision::JournalText& journal,
                                        UiLanguage language, const std::string& createdAt) {
  // The callback supplies each location's configuration text: the row's file name, or a line made
  // from its settings when the row names no file.
  return BuildingLocationsOf(plan, journal, language, createdAt, [language](const provision::PlanRow& row) {
    return row.file.empty() ? ConfigLine(ViewOf(row.block), language) : row.file;
  });
}

// Each picture's file goes into `written`, as the folder was given plus its name.
Outcome WritePictures(const std::string& folder, const std::vector<BuildingLocation>& locations,
                      std::vector<std::string>& written) {
  const std::filesystem::path path = PathFromUtf8(folder);
  std::error_code error;
  // A folder that already exists is no error here, so a report can be written into it again.
  std::filesystem::create_directories(path, error);
  if (error) return ReportWriteFailure(folder, {FileCauseOfErrno(error.value()), error});
  std::vector<std::string> titles;
  for (const BuildingLocation& location : locations) titles.push_back(location.page.title);
  // All titles are passed in one call, and the names are then matched to the locations by index,
  // so the result must keep the order and length of `titles`.
  const std::vector<std::string> names = provision::FileNamesOf(titles);
  for (std::size_t i = 0; i < locations.size(); ++i) {
    // The extension is appended to the string, not set with replace_extension, which would cut a
    // name such as `Room 1.2` at its dot.
    const std::filesystem::path file = path / PathFromUtf8(names[i] + ".svg");
    // The first failure ends the run. Pictures saved before it stay in the folder.
    if (const FileError failed = SaveReport(file.native(), ReportFormat::kSvg, locations[i].page)) {
      return ReportWriteFailure(Utf8Of(file), failed);
    }
    written.push_back(Utf8Of(file));
  }
  return ExitCode::kSuccess;
}

}  // namespace

// Wraps the error in a TkrFileResult because FileCauseText takes one; the cause is thereby worded
// as it is for .tkr files.
Failure ReportWriteFailure(const std::string& name, const FileError& error) {
  TkrFileResult result;
  result.status = TkrFileStatus::kCannotWrite;
  result.error = error.code;
  result.cause = error.cause;
  return Failure{ExitCode::kFileFailed, Message(kStrCliReportCannotWrite, {name, FileCauseText(result)})};
}

Outcome RunBuildingReport(Tool& tool, const std::string& plan, const std::string& output, const std::string& journal,
                          bool strict, bool json) {
  const bool folder = NamesFolder(output);
  const std::optional<ReportFormat> format = ReportFormatOf(PathFromUtf8(output));
  // An empty optional differs from kHtml too, so this refuses an unknown extension as well as
  // `.svg`: one picture cannot hold a whole plan.
  if (!folder && format != ReportFormat::kHtml) {
    return Failure{ExitCode::kUsage, Message(kStrCliReportPlanOutput, {output})};
  }
  Result<provision::Plan> loaded = LoadPlan(plan, tool.ReadingRulesOf(strict));
  if (auto* failure = std::get_if<Failure>(&loaded)) return *failure;
  const std::string journalName = provision::JournalNameFor(plan, journal);
  Result<std::unique_ptr<provision::Journal>> opened = LoadJournal(tool, journalName);
  if (auto* failure = std::get_if<Failure>(&opened)) return *failure;

  BuildingReportInput input;
  input.language = tool.Language();
  input.plan = plan;
  // Taken once and passed on to the locations, so the summary and the pages show the same time.
  input.createdAt = ReportTimestamp(std::time(nullptr));
  input.locations = Locations(std::get<provision::Plan>(loaded),
                              std::get<std::unique_ptr<provision::Journal>>(opened)->Text(), input.language,
                              input.createdAt);
  // As a report of one file says it, with the journal read and, for a
  // folder, the pictures' files, whose names the locations' names only suggest.
  nlohmann::json document = {{"file", output}, {"journal", journalName}, {"source", plan}};
  if (folder) {
    std::vector<std::string> written;
    if (Outcome failed = WritePictures(output, input.locations, written); failed.code != ExitCode::kSuccess) {
      return failed;
    }
    document["format"] = "svg";
    document["files"] = written;
  } else {
    const std::string html = BuildingReportHtml(input);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(html.data());
    // The bytes are a view into `html`, not a copy, so the string must live until the call
    // returns.
    if (const FileError error = ReplaceWholeFile(PathFromUtf8(output).native(), {bytes, html.size()})) {
      return ReportWriteFailure(output, error);
    }
    document["format"] = "html";
  }
  if (json) PrintJson(tool.out(), document);
  return Outcome::Confirmed();
}

}  // namespace tkr::cli
