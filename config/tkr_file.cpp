/*
 * Moves a block to and from a file on disk and reports the outcome as a TkrFileResult. Saving
 * formats the whole block before the file is replaced; loading passes the file piece by piece to a
 * TkrReader, which judges the content. System errors and refused content fill different fields of
 * the result, and Cause picks the ones that belong to the status.
 */
#include "config/tkr_file.h"

#include <array>
#include <string>

#include "config/file_access.h"

namespace tkr {

namespace {

TkrFileResult Failure(TkrFileStatus status, const FileError& error) {
  TkrFileResult result;
  result.status = status;
  result.error = error.code;
  result.cause = error.cause;
  return result;
}

std::string RefusalText(TkrRefusal refusal, std::size_t line) {
  std::string text = "line " + std::to_string(line);
  switch (refusal) {
    case TkrRefusal::kNotText: return text.append(" is not text");
    case TkrRefusal::kNoSecondValue: return text.append(" has no second value");
    case TkrRefusal::kNone: break;
  }
  return {};
}

}  // namespace

std::string TkrFileResult::Cause() const {
  switch (status) {
    case TkrFileStatus::kOk: return {};
    case TkrFileStatus::kRefusedContent: return RefusalText(refusal, badLine);
    case TkrFileStatus::kCannotOpen:
    case TkrFileStatus::kCannotWrite: return error.message();
  }
  return {};
}

TkrFileResult SaveTkrFile(const FilePath& path, const ConfigBlock& block) {
  if (const FileError error = ReplaceWholeFile(path, FormatTkrFile(block))) {
    return Failure(TkrFileStatus::kCannotWrite, error);
  }
  return {};
}

TkrFileResult LoadTkrFile(const FilePath& path, ConfigBlock& block) {
  InputFile file;
  if (const FileError error = file.Open(path)) return Failure(TkrFileStatus::kCannotOpen, error);

  // Starts from the caller's block, so slots for which the file has no line keep their present
  // values.
  TkrReader reader(block);
  std::array<std::uint8_t, 16 * 1024> buffer;
  // Ends at the first refusal or, with a count of 0, at the end of the file.
  while (!reader.Done()) {
    std::size_t count = 0;
    if (const FileError error = file.Read(buffer, count)) return Failure(TkrFileStatus::kCannotOpen, error);
    if (count == 0) break;
    reader.Feed(std::span<const std::uint8_t>(buffer.data(), count));
  }
  const TkrParseResult parsed = reader.Finish();
  if (!parsed.accepted) {
    TkrFileResult result;
    result.status = TkrFileStatus::kRefusedContent;
    result.refusal = parsed.refusal;
    result.badLine = parsed.badLine;
    return result;
  }
  // The only write to the caller's block, reached after Finish has accepted the whole content.
  block = parsed.block;
  TkrFileResult result;
  result.lenient = parsed.lenient;
  return result;
}

}  // namespace tkr
