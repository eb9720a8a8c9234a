// Saving and opening .tkr files. Neither touches the caller's block or the
// file on disk unless the whole operation succeeds.
#pragma once

#include <cstddef>
#include <string>
#include <system_error>
#include <vector>

#include "block/config_block.h"
#include "config/file_cause.h"
#include "config/file_path.h"
#include "config/tkr_format.h"

namespace tkr {

enum class TkrFileStatus {
  kOk,
  kRefusedContent,  // opened and read, but not a configuration file (see refusal)
  kCannotOpen,      // could not be opened or read
  kCannotWrite,     // could not be written; an existing file is left as it was
};

struct TkrFileResult {
  TkrFileStatus status = TkrFileStatus::kOk;
  std::error_code error;                      // kCannotOpen / kCannotWrite: the system's reason
  FileCause cause = FileCause::kOther;        // ... and its kind
  TkrRefusal refusal = TkrRefusal::kNone;     // kRefusedContent: why
  std::size_t badLine = 0;                    // kRefusedContent: 1-based number of the offending line
  std::vector<TkrLenientLine> lenient;        // kOk: the lines read leniently (none for a file the programs saved)

  bool ok() const { return status == TkrFileStatus::kOk; }
  // The cause in plain (untranslated) words, for a message that names the file.
  std::string Cause() const;
};

// Writes a temporary file beside `path` and puts it in place of `path` only
// once it is complete.
TkrFileResult SaveTkrFile(const FilePath& path, const ConfigBlock& block);

// On success `block` takes the file's values; otherwise it is not touched.
// The file is read in pieces and only until it is refused, so a large file of
// another kind costs neither memory nor time.
TkrFileResult LoadTkrFile(const FilePath& path, ConfigBlock& block);

}  // namespace tkr
