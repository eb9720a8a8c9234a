/*
 * Loads a configuration block from a named file or standard input and saves one to a file. Both
 * ways of loading lay the content over a base block and word refused content through the same
 * helper, so a user reads the same message for either source. Failures are returned as values with
 * kFileFailed and a hint on what to do next.
 */
#include "cli/config_source.h"

#include <iterator>
#include <vector>

#include "cli/file_cause_text.h"
#include "config/tkr_file.h"
#include "config/tkr_format.h"

namespace tkr::cli {
namespace {

std::string Shown(std::string_view name) { return name == kStandardInput ? "<standard input>" : std::string(name); }

Failure Refused(std::string_view name, const std::string& cause) {
  return Failure{ExitCode::kFileFailed,
                 "the file " + Shown(name) + " was refused: " + cause + "; correct it or save it again from the window"};
}

Result<ConfigBlock> LoadStandardInput(std::istream& in, const ConfigBlock& base) {
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) {
    return Failure{ExitCode::kFileFailed, "standard input cannot be read; pipe a .tkr file into the command"};
  }
  const TkrParseResult parsed = ParseTkrFile(bytes, base);
  if (!parsed.accepted) {
    // The parser reports only its refusal and line. Filling in a TkrFileResult by hand lets
    // Cause() word them just as for a named file.
    TkrFileResult refusal;
    refusal.status = TkrFileStatus::kRefusedContent;
    refusal.refusal = parsed.refusal;
    refusal.badLine = parsed.badLine;
    return Refused(kStandardInput, refusal.Cause());
  }
  return parsed.block;
}

}  // namespace

std::filesystem::path PathFromUtf8(std::string_view name) {
  // A path built from char8_t text is read as UTF-8 on every platform; built from plain char,
  // Windows would take it in its narrow code page and garble umlauts.
  return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

Result<ConfigBlock> LoadConfigFile(std::string_view name, std::istream& in, const ConfigBlock& base) {
  if (name == kStandardInput) return LoadStandardInput(in, base);
  // LoadTkrFile works on a copy, so the caller's base stays as it was and a failed load hands out
  // no block.
  ConfigBlock block = base;
  const TkrFileResult result = LoadTkrFile(PathFromUtf8(name), block);
  // Must come before the general check: this file could be read but its content was refused, so
  // advice about name and folder would mislead.
  if (result.status == TkrFileStatus::kRefusedContent) return Refused(name, result.Cause());
  if (!result.ok()) {
    return Failure{ExitCode::kFileFailed, "the file " + Shown(name) + " cannot be read (" + FileCauseText(result) +
                                              "); check the name and the folder"};
  }
  return block;
}

Status SaveConfigFile(std::string_view name, const ConfigBlock& block) {
  const TkrFileResult result = SaveTkrFile(PathFromUtf8(name), block);
  if (!result.ok()) {
    return Failure{ExitCode::kFileFailed, "the file " + std::string(name) + " cannot be written (" +
                                              FileCauseText(result) + "); choose another folder or file name"};
  }
  return std::nullopt;
}

}  // namespace tkr::cli
