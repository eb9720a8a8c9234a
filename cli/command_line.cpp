/*
 * Reorders raw arguments so that the parser meets the subcommand first, and settles language and
 * --json before any parsing. ReadCommandLine has to run first: it copies the arguments into the
 * CommandLine that ArrangeCommandLine then rearranges in place. Both the rearranging and FirstWord
 * rest on one scan, which passes over options and their values and ends at "--", so a file name
 * after --output is not mistaken for a subcommand.
 */
#include "cli/command_line.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tkr::cli {
namespace {

// Options whose value is the next argument, unless given as --name=value.
constexpr std::array<std::string_view, 13> kValueOptions = {
    "--kit",    "--dongle", "--timeout", "--record",   "--lang",  "--address", "-o",
    "--output", "--format", "--journal", "--location", "--count", "--from"};

// Matches whole arguments, so "--lang=de" is no match and the argument after it stays a word. A
// value option missing from the table would let its value pass for a subcommand.
bool TakesValue(std::string_view argument) {
  return std::find(kValueOptions.begin(), kValueOptions.end(), argument) != kValueOptions.end();
}

constexpr std::string_view kHelpWord = "help";
constexpr std::size_t kNowhere = std::string::npos;

bool IsOption(std::string_view argument) { return argument.size() > 1 && argument.front() == '-'; }

// The first word from `from` on (no option, no option's value, before a
// "--") that `wanted` takes; kNowhere when none does.
std::size_t FindWord(const std::vector<std::string>& arguments, std::size_t from,
                     const std::function<bool(const std::string&)>& wanted) {
  for (std::size_t i = from; i < arguments.size() && arguments[i] != "--"; ++i) {
    if (TakesValue(arguments[i])) {
      // Steps over the value; when the option is the last argument, i ends up past the end and the
      // loop stops.
      ++i;
    } else if (!IsOption(arguments[i]) && wanted(arguments[i])) {
      return i;
    }
  }
  return kNowhere;
}

// `to` counts after the removal. Callers only move words towards the front, and the others keep
// their order.
void MoveWord(std::vector<std::string>& arguments, std::size_t from, std::size_t to) {
  std::string word = std::move(arguments[from]);
  arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(from));
  arguments.insert(arguments.begin() + static_cast<std::ptrdiff_t>(to), std::move(word));
}

// Puts `name` first and its own subcommand, if named, second.
void ArrangeSubcommand(CommandLine& line, const SubcommandNames& subcommands, std::size_t at) {
  std::vector<std::string>& arguments = line.arguments;
  MoveWord(arguments, at, 0);
  line.subcommand = arguments.front();
  // Not checked against end(): callers pass only the position of a word that subcommands holds.
  const std::vector<std::string>& nested = subcommands.find(line.subcommand)->second;
  const std::size_t inner = FindWord(arguments, 1, [&](const std::string& word) {
    return std::find(nested.begin(), nested.end(), word) != nested.end();
  });
  // With the nested names check and new, "plan --json new" becomes "plan new --json".
  if (inner != kNowhere) MoveWord(arguments, inner, 1);
}

}  // namespace

CommandLine ReadCommandLine(const std::vector<std::string>& given, const std::function<UiLanguage()>& defaultLanguage) {
  CommandLine line;
  line.arguments = given;
  std::string language;
  for (std::size_t i = 0; i < given.size() && given[i] != "--"; ++i) {
    const std::string& argument = given[i];
    if (argument == "--json") line.json = true;
    // The last --lang wins; an unknown value such as "fr" ends up at the default language below.
    if (argument == "--lang" && i + 1 < given.size()) language = given[i + 1];
    if (argument.rfind("--lang=", 0) == 0) language = argument.substr(7);
  }
  if (language == "de") {
    line.language = UiLanguage::German;
  } else if (language == "en") {
    line.language = UiLanguage::English;
  } else {
    line.language = defaultLanguage();
  }
  return line;
}

void ArrangeCommandLine(CommandLine& line, const SubcommandNames& subcommands) {
  std::vector<std::string>& arguments = line.arguments;
  const auto named = [&](const std::string& word) { return subcommands.count(word) != 0; };
  const std::size_t at =
      FindWord(arguments, 0, [&](const std::string& word) { return word == kHelpWord || named(word); });
  if (at == kNowhere) return;
  if (arguments[at] != kHelpWord) return ArrangeSubcommand(line, subcommands, at);
  // help [SUBCOMMAND]: that subcommand's help, or the tool's ("help help" too).
  arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(at));
  // After the erase, `at` is the position of whatever followed help.
  if (at < arguments.size() && arguments[at] == kHelpWord) {
    arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(at));
  } else if (at < arguments.size() && !IsOption(arguments[at])) {
    if (!named(arguments[at])) return MoveWord(arguments, at, 0);  // refused as no subcommand
    ArrangeSubcommand(line, subcommands, at);
  }
  // "help plan new" ends as "plan new --help", a bare "help" as "--help" alone.
  arguments.push_back("--help");
}

std::string FirstWord(const std::vector<std::string>& arguments) {
  const std::size_t at = FindWord(arguments, 0, [](const std::string&) { return true; });
  return at == kNowhere ? std::string() : arguments[at];
}

}  // namespace tkr::cli
