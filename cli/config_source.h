// Configurations from and to .tkr files, by the window's reading rules and
// through its atomic save. "-" names standard input.
#pragma once

#include <filesystem>
#include <istream>
#include <string>
#include <string_view>

#include "cli/device_session.h"
#include "cli/exit_code.h"
#include "device/block_order.h"

namespace tkr::cli {

inline constexpr std::string_view kStandardInput = "-";

// A path from a UTF-8 argument (on Windows the argument list is UTF-8).
std::filesystem::path PathFromUtf8(std::string_view name);

// The file's values over `base`, as opening it in the window puts them over
// the block it holds; a refused file is refused whole (kFileFailed).
Result<ConfigBlock> LoadConfigFile(std::string_view name, std::istream& in, const ConfigBlock& base = {});

// Saves through a temporary file beside `name`, so a failure leaves the old file.
Status SaveConfigFile(std::string_view name, const ConfigBlock& block);

}  // namespace tkr::cli
