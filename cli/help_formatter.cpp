/*
 * Adapts CLI11's help to the tool's language and the terminal's width. TranslatePlaceholders
 * rewrites the type names stored in the options, and the formatter later reads those same names,
 * so the translation has to come before the help is printed. Options and subcommands both pass
 * through Entry, which sets the two columns; description and footer are wrapped across the full
 * width.
 */
#include "cli/help_formatter.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>
#include <vector>

#include "cli/messages.h"
#include "cli/text_wrap.h"
#include "i18n/string_ids.h"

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

// The result views either the table or the caller's text, so it must not outlive the text passed
// in.
std::string_view GermanWord(std::string_view word) {
  for (const auto& [english, german] : kGermanPlaceholders) {
    if (word == english) return german;
  }
  return word;
}

bool IsUpper(char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }

// The narrowest description column: on a very narrow terminal lines run over
// rather than break after every word.
constexpr std::size_t kNarrowestDescription = 20;

class HelpFormatter : public CLI::Formatter {
 public:
  explicit HelpFormatter(std::size_t width) : width_(width) {}

  // An argument by its placeholder: "DATEI.tkr", not "file DATEI.tkr".
  std::string make_option_name(const CLI::Option* option, bool positional) const override {
    return positional ? option->get_type_name() : CLI::Formatter::make_option_name(option, positional);
  }

  // CLI11's "Excludes: --json" goes into the description, in the user's words.
  std::string make_option_opts(const CLI::Option* option) const override {
    std::string opts = CLI::Formatter::make_option_opts(option);
    const std::string shown = " " + get_label(option->get_type_name());
    // CLI11 starts the options text with the type name, which make_option_name already shows for
    // an argument; left in, the help would read "DATEI.tkr DATEI.tkr".
    if (option->get_positional() && opts.rfind(shown, 0) == 0) opts.erase(0, shown.size());
    // Cuts from the label to the end of the text, which relies on CLI11 writing the exclusions
    // last.
    if (!option->get_excludes().empty()) opts.erase(opts.rfind(" " + get_label("Excludes") + ":"));
    return opts;
  }

  // Adds what make_option_opts cut away: the names of the excluded options, joined by commas, in a
  // translated phrase after a semicolon.
  std::string make_option_desc(const CLI::Option* option) const override {
    std::string description = CLI::Formatter::make_option_desc(option);
    std::string excluded;
    for (const CLI::Option* other : option->get_excludes()) {
      excluded += (excluded.empty() ? "" : ", ") + other->get_name();
    }
    if (!excluded.empty()) description += "; " + Message(kStrCliHelpNotWith, {excluded});
    return description;
  }

  std::string make_option(const CLI::Option* option, bool positional) const override {
    return Entry(make_option_name(option, positional) + make_option_opts(option), make_option_desc(option));
  }

  std::string make_subcommand(const CLI::App* command) const override {
    return Entry(command->get_display_name(true), command->get_description());
  }

  std::string make_description(const CLI::App* app) const override {
    return WrapLines(CLI::Formatter::make_description(app), width_);
  }

  std::string make_footer(const CLI::App* app) const override {
    return WrapLines(CLI::Formatter::make_footer(app), width_, 3);  // "  8  the file": under the text
  }

 private:
  // "  NAME" in the name column, the description wrapped beside it with a
  // hanging indent; a name too wide for its column puts it below.
  std::string Entry(const std::string& name, const std::string& description) const {
    const std::size_t column = get_column_width();
    std::string entry = "  " + name;
    const std::size_t nameColumns = ColumnsOf(entry);
    const std::string indent(column, ' ');
    if (description.empty()) return entry + '\n';
    // With a column of 30, "  --json" takes 8 and gets 22 spaces. A name that fills all 30 already
    // moves the description down, so at least one space parts the two.
    entry += nameColumns < column ? std::string(column - nameColumns, ' ') : '\n' + indent;
    // The sizes are unsigned, so the comparison must come before the subtraction. With a column of
    // 30, a width of 80 leaves 50; a width of 40 leaves 10, which is raised to 20.
    const std::size_t room = std::max(width_ > column ? width_ - column : 0, kNarrowestDescription);
    bool first = true;
    for (const std::string& paragraph : SplitLines(description)) {
      for (const std::string& row : WrapWords(paragraph, room)) {
        // Only the very first row continues the name's line; later rows, also those of a new
        // paragraph, start below it at the indent.
        entry += (first ? "" : '\n' + indent) + row;
        first = false;
      }
    }
    return entry + '\n';
  }

  // Keeps empty lines: "a\n\nb" gives three parts, and an empty text gives one empty part.
  static std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
      lines.push_back(text.substr(start, end - start));
    }
    lines.push_back(text.substr(start));
    return lines;
  }

  std::size_t width_;
};

}  // namespace

// Takes each unbroken run of capitals as one word and copies everything else character by
// character: "FIELD=VALUE" becomes "FELD=WERT". A run is looked up whole, so FILES would stay as
// it is although FILE is listed.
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

// Running it twice does no harm, since no German word in the table is also an English key.
void TranslatePlaceholders(CLI::App& app, UiLanguage language) {
  for (CLI::Option* option : app.get_options()) {
    option->type_name(PlaceholdersIn(language, option->get_type_name()));
  }
  // The empty filter yields all subcommands; without an argument CLI11 would return only those
  // parsed.
  for (CLI::App* command : app.get_subcommands({})) TranslatePlaceholders(*command, language);
}

std::shared_ptr<CLI::Formatter> MakeHelpFormatter(std::size_t width) { return std::make_shared<HelpFormatter>(width); }

}  // namespace tkr::cli
