// The command line as tkr20 takes it before CLI11 parses it: global options
// before or after the subcommand, "tkr20 help [SUBCOMMAND]", and the language
// and --json known before parsing, so even a parse error speaks them.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "i18n/text_table.h"

namespace tkr::cli {

struct CommandLine {
  std::vector<std::string> arguments;  // for CLI11: the subcommand first
  UiLanguage language = UiLanguage::English;
  bool json = false;
  std::string subcommand;  // the one named, for the pointer to its help
};

// --lang's value where it is one of ours, else the default; --json anywhere
// before a "--".
CommandLine ReadCommandLine(const std::vector<std::string>& given, const std::function<UiLanguage()>& defaultLanguage);

// The subcommands, each with the names of its own (plan: check, new).
using SubcommandNames = std::map<std::string, std::vector<std::string>, std::less<>>;

// Moves the first subcommand named to the front and its own subcommand, if
// named, right after it (their options and the global ones then all follow),
// and turns "help [SUBCOMMAND]" into --help.
void ArrangeCommandLine(CommandLine& line, const SubcommandNames& subcommands);

// The first word that is neither an option nor an option's value: what the
// user meant as the subcommand; empty when there is none.
std::string FirstWord(const std::vector<std::string>& arguments);

}  // namespace tkr::cli
