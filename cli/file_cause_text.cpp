/*
 * Words the cause of a file error so that it fits inside a longer message.
 */
#include "cli/file_cause_text.h"

#include <cctype>

#include "cli/messages.h"
#include "i18n/string_ids.h"
#include "i18n/text_table.h"

namespace tkr::cli {

std::string FileCauseText(const TkrFileResult& result) {
  const auto index = static_cast<std::size_t>(result.cause);
  // The cause is the index into the table, so one past its end has no sentence there.
  if (index >= kStrFileCauses.size()) return SystemErrorText(result.error);
  // The window's sentence, set inside a message: lower case, no full stop.
  std::string text(TextOf(MessageLanguage(), kStrFileCauses[index]));
  if (!text.empty() && text.back() == '.') text.pop_back();
  // tolower needs the unsigned value: a UTF-8 byte may be a negative char.
  if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

std::string FileErrorText(const FileError& error) {
  TkrFileResult result;
  // Only fills the field; FileCauseText reads just error and cause.
  result.status = TkrFileStatus::kCannotOpen;
  result.error = error.code;
  result.cause = error.cause;
  return FileCauseText(result);
}

}  // namespace tkr::cli
