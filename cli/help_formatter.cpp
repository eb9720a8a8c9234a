#include "cli/help_formatter.h"

#include <array>
#include <cctype>
#include <utility>

namespace tkr::cli {
namespace {

// The German for each placeholder word; a word not listed (N, A, MS, PLAN,
// NAME) reads the same in both languages.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kGermanPlaceholders = {{
    {"FILE", "DATEI"},
    {"SIDE", "SEITE"},
    {"FIELD", "FELD"},
    {"VALUE", "WERT"},
    {"DIR", "ORDNER"},
    {"SERIAL", "SERIENNUMMER"},
    {"OUT", "ZIEL"},
}};

std::string_view GermanWord(std::string_view word) {
  for (const auto& [english, german] : kGermanPlaceholders) {
    if (word == english) return german;
  }
  return word;
}

bool IsUpper(char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }

class HelpFormatter : public CLI::Formatter {
 public:
  // An argument by its placeholder: "DATEI.tkr", not "file DATEI.tkr".
  std::string make_option_name(const CLI::Option* option, bool positional) const override {
    return positional ? option->get_type_name() : CLI::Formatter::make_option_name(option, positional);
  }

  std::string make_option_opts(const CLI::Option* option) const override {
    std::string opts = CLI::Formatter::make_option_opts(option);
    const std::string shown = " " + get_label(option->get_type_name());
    if (option->get_positional() && opts.rfind(shown, 0) == 0) opts.erase(0, shown.size());
    return opts;
  }
};

}  // namespace

std::string PlaceholdersIn(UiLanguage language, std::string_view typeName) {
  if (language != UiLanguage::German) return std::string(typeName);
  std::string text;
  for (std::size_t i = 0; i < typeName.size();) {
    std::size_t end = i;
    while (end < typeName.size() && IsUpper(typeName[end])) ++end;
    if (end == i) {
      text += typeName[i++];
      continue;
    }
    text += GermanWord(typeName.substr(i, end - i));
    i = end;
  }
  return text;
}

void TranslatePlaceholders(CLI::App& app, UiLanguage language) {
  for (CLI::Option* option : app.get_options()) {
    option->type_name(PlaceholdersIn(language, option->get_type_name()));
  }
  for (CLI::App* command : app.get_subcommands({})) TranslatePlaceholders(*command, language);
}

std::shared_ptr<CLI::Formatter> MakeHelpFormatter() { return std::make_shared<HelpFormatter>(); }

}  // namespace tkr::cli
