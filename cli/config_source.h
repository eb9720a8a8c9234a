// Configurations from and to .tkr files, by the window's reading rules and
// through its atomic save. "-" names standard input, and for -o standard output.
#pragma once

#include <filesystem>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "block/config_block.h"
#include "cli/device_session.h"
#include "cli/exit_code.h"
#include "config/lenient_reading.h"
#include "config/tkr_format.h"
#include "config/utf8_path.h"
#include "i18n/string_ids.h"
#include "i18n/text_id.h"

namespace tkr::cli {

inline constexpr std::string_view kStandardInput = "-";
inline constexpr std::string_view kStandardOutput = "-";

// Standard input holds a .tkr file; a stream has no end to wait for, so it
// is read only this far (a file of that name is read in pieces, as far as
// its end).
inline constexpr std::size_t kMaxStandardInputBytes = 1u << 20;

// Standard input whole, for a command that reads it more than once; a read
// error or more than kMaxStandardInputBytes is a failure (kFileFailed).
Result<std::string> ReadStandardInput(std::istream& in);

// How a file read leniently is taken (config/lenient_reading.h); a refusal exits 8.
struct ReadingRules {
  LenientReading lenient = LenientReading::kWarn;
  std::ostream* warnings = nullptr;  // for kWarn
  TextId<2> refusal = kStrCliStrictRefusal;  // for kRefuse: the text, %s file, %s its first lenient line
};

// The file's values over `base`, as opening it in the window puts them over
// the block it holds; a refused file is refused whole (kFileFailed).
Result<ConfigBlock> LoadConfigFile(std::string_view name, std::istream& in, const ReadingRules& rules,
                                   const ConfigBlock& base = {});

// Saves through a temporary file beside `name`, so a failure leaves the old file.
Status SaveConfigFile(std::string_view name, const ConfigBlock& block);

// "-o -": standard output, where it is no terminal (the file is UTF-16).
Status CheckStandardOutput(bool outputIsTerminal);

}  // namespace tkr::cli
