#include "cli/command_line.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tkr::cli {
namespace {

// Options whose value is the next argument, unless given as --name=value.
constexpr std::array<std::string_view, 12> kValueOptions = {
    "--kit", "--dongle", "--timeout", "--lang",     "--address", "-o",
    "--output", "--format", "--journal", "--location", "--count", "--from"};

bool TakesValue(std::string_view argument) {
  return std::find(kValueOptions.begin(), kValueOptions.end(), argument) != kValueOptions.end();
}

constexpr std::string_view kHelpWord = "help";

}  // namespace

CommandLine ReadCommandLine(const std::vector<std::string>& given, const std::function<UiLanguage()>& defaultLanguage) {
  CommandLine line;
  line.arguments = given;
  std::string language;
  for (std::size_t i = 0; i < given.size() && given[i] != "--"; ++i) {
    const std::string& argument = given[i];
    if (argument == "--json") line.json = true;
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

void ArrangeCommandLine(CommandLine& line, const std::vector<std::string>& subcommands) {
  std::vector<std::string>& arguments = line.arguments;
  const auto named = [&](const std::string& word) {
    return std::find(subcommands.begin(), subcommands.end(), word) != subcommands.end();
  };
  for (std::size_t i = 0; i < arguments.size() && arguments[i] != "--"; ++i) {
    const std::string word = arguments[i];
    if (TakesValue(word)) {
      ++i;
      continue;
    }
    if (word != kHelpWord && !named(word)) continue;
    arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(i));
    if (word != kHelpWord) {
      line.subcommand = word;
      arguments.insert(arguments.begin(), word);
      return;
    }
    // help [SUBCOMMAND]: that subcommand's help, or the tool's.
    if (i < arguments.size() && arguments[i].rfind('-', 0) != 0) {
      const std::string asked = arguments[i];
      arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(i));
      arguments.insert(arguments.begin(), asked);
      if (!named(asked)) return;  // refused as no subcommand
      line.subcommand = asked;
    }
    arguments.push_back("--help");
    return;
  }
}

}  // namespace tkr::cli
