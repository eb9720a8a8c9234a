// tkr20-doc: the man page's and the bash completion's lists, made at build
// time from tkr20's own registration, so a subcommand or option added there
// appears in both without another edit.
//   tkr20-doc man TEMPLATE OUT          fills @SYNOPSIS@, @OPTIONS@, @COMMANDS@, @EXIT_CODES@
//   tkr20-doc completion TEMPLATE OUT   fills @COMMANDS@, @GLOBAL_OPTIONS@, @COMMAND_OPTIONS@, @NESTED_OPTIONS@,
//                                       @VALUE_OPTIONS@
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/messages.h"
#include "cli/mode_keys.h"
#include "cli/tkr20_app.h"
#include "config/setting_edit.h"
#include "i18n/string_ids.h"

namespace {

using tkr::cli::Subcommand;

// roff: a leading dot or quote would be a request; backslashes and dashes escaped.
std::string Roff(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else {
      out += c;
    }
  }
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
  return out;
}

// Names as the help spells them: "\-o, \-\-output".
std::string OptionNames(const CLI::Option& option) {
  std::string names;
  for (const std::string& name : option.get_snames()) names += (names.empty() ? "-" : ", -") + name;
  for (const std::string& name : option.get_lnames()) names += (names.empty() ? "--" : ", --") + name;
  return names;
}

std::vector<const CLI::Option*> Options(const CLI::App& app, bool positional) {
  std::vector<const CLI::Option*> options;
  for (const CLI::Option* option : app.get_options()) {
    if (option->get_positional() == positional) options.push_back(option);
  }
  return options;
}

void ManOption(std::ostream& out, const CLI::Option& option) {
  out << ".TP\n.B " << Roff(OptionNames(option));
  if (option.get_type_size() != 0 && !option.get_type_name().empty()) {
    out << " \" " << Roff(option.get_type_name()) << "\"";
  }
  out << '\n' << Roff(option.get_description()) << '\n';
}

// A subcommand as the man page names it: "write", and "plan check" for one
// of plan's own, which comes after plan itself.
struct ManEntry {
  std::string name;
  const CLI::App* app;
  bool nested;  // holds subcommands of its own: its synopsis is theirs
};

std::vector<ManEntry> ManEntries(const std::vector<Subcommand>& commands) {
  std::vector<ManEntry> entries;
  for (const Subcommand& command : commands) {
    const std::vector<const CLI::App*> subs = std::as_const(*command.app).get_subcommands({});
    entries.push_back({command.app->get_name(), command.app, !subs.empty()});
    for (const CLI::App* sub : subs) entries.push_back({command.app->get_name() + " " + sub->get_name(), sub, false});
  }
  return entries;
}

std::string ManSynopsis(const std::vector<ManEntry>& entries) {
  std::ostringstream out;
  for (const ManEntry& entry : entries) {
    if (entry.nested) continue;
    out << ".B tkr20\n.RI [ options ]\n.B " << entry.name << '\n';
    for (const CLI::Option* option : Options(*entry.app, true)) out << ".I " << Roff(option->get_type_name()) << '\n';
    for (const CLI::Option* option : Options(*entry.app, false)) {
      if (option->get_lnames() == std::vector<std::string>{"help"}) continue;
      // The shortest spelling, with its value: "[-o FILE.tkr|-]".
      const std::string names = OptionNames(*option);
      std::string shown = names.substr(0, names.find(", "));
      if (!option->get_type_name().empty()) shown += " " + option->get_type_name();
      out << ".RB [ \"" << Roff(shown) << "\" ]\n";
    }
    out << ".br\n";
  }
  out << ".B tkr20 help\n.RI [ subcommand ]\n";
  return out.str();
}

std::string ManCommands(const CLI::App& app, const std::vector<ManEntry>& entries) {
  std::ostringstream out;
  for (const ManEntry& entry : entries) {
    out << ".SS " << entry.name << '\n' << Roff(entry.app->get_description()) << '\n';
    for (const CLI::Option* option : Options(*entry.app, true)) {
      out << ".TP\n.I " << Roff(option->get_type_name()) << '\n' << Roff(option->get_description()) << '\n';
    }
    for (const CLI::Option* option : Options(*entry.app, false)) ManOption(out, *option);
    // Only a footer of the subcommand's own (set's fields), not the tool's or
    // the exit codes, which every subcommand repeats.
    const std::string footer = entry.app->get_footer();
    if (footer == app.get_footer()) continue;
    const std::string own = footer.substr(0, footer.find(tkr::cli::Message(tkr::kStrCliExitCodes)));
    if (own.find_first_not_of(" \n") != std::string::npos) out << ".PP\n.nf\n" << Roff(own) << "\n.fi\n";
  }
  return out.str();
}

std::string ManExitCodes() {
  std::ostringstream out;
  for (const tkr::cli::ExitCodeMeaning& entry : tkr::cli::kExitCodeMeanings) {
    out << ".TP\n.B " << static_cast<int>(entry.code) << '\n' << Roff(tkr::cli::Message(entry.meaning)) << '\n';
  }
  return out.str();
}

std::string Words(const std::vector<const CLI::Option*>& options) {
  std::string words;
  for (const CLI::Option* option : options) {
    for (const std::string& name : option->get_snames()) words += (words.empty() ? "-" : " -") + name;
    for (const std::string& name : option->get_lnames()) words += (words.empty() ? "--" : " --") + name;
  }
  return words;
}

// Options that take a value other than a file ("--kit|--lang|..."), for the
// completion's case: their values are offered from the help's type name.
std::string ValueOptions(const CLI::App& app, const std::vector<Subcommand>& commands) {
  std::set<std::string> words;
  std::vector<const CLI::App*> owners{&app};
  for (const Subcommand& command : commands) {
    owners.push_back(command.app);
    for (const CLI::App* sub : command.app->get_subcommands({})) owners.push_back(sub);
  }
  for (const CLI::App* owner : owners) {
    for (const CLI::Option* option : Options(*owner, false)) {
      // A flag takes no value: the word after it is completed as usual.
      if (option->get_type_size() == 0 || option->get_expected_min() == 0) continue;
      for (const std::string& name : option->get_lnames()) words.insert("--" + name);
    }
  }
  // Their files are offered by the template's own cases.
  for (const char* file : {"--output", "--journal", "--from"}) words.erase(file);
  std::string list;
  for (const std::string& word : words) list += (list.empty() ? "" : "|") + word;
  return list;
}

// The files a subcommand's arguments take, as _filedir's pattern: "tkr",
// "csv" or "@(csv|tkr)", from the help's type names ("PLAN.csv|FILE.tkr").
std::string FilePattern(const CLI::App& command) {
  std::set<std::string> extensions;
  for (const CLI::Option* option : Options(command, true)) {
    for (const std::string extension : {"csv", "tkr"}) {
      if (option->get_type_name().find("." + extension) != std::string::npos) extensions.insert(extension);
    }
  }
  if (extensions.empty()) return "tkr";
  if (extensions.size() == 1) return *extensions.begin();
  std::string alternatives;
  for (const std::string& extension : extensions) alternatives += (alternatives.empty() ? "" : "|") + extension;
  return "@(" + alternatives + ")";
}

// One case line per subcommand: its options, its own subcommands, its files.
std::string CommandCases(const std::vector<Subcommand>& commands) {
  std::ostringstream out;
  for (const Subcommand& command : commands) {
    out << "    " << command.app->get_name() << ") options=\"" << Words(Options(*command.app, false)) << '"';
    std::string nested;
    for (const CLI::App* sub : command.app->get_subcommands({})) {
      nested += (nested.empty() ? "" : " ") + sub->get_name();
    }
    if (!nested.empty()) out << "; nested=\"" << nested << '"';
    out << "; files=\"" << FilePattern(*command.app) << "\" ;;\n";
  }
  return out.str();
}

std::string NestedCases(const std::vector<Subcommand>& commands) {
  std::ostringstream out;
  for (const Subcommand& command : commands) {
    for (const CLI::App* sub : command.app->get_subcommands({})) {
      out << "      \"" << command.app->get_name() << ' ' << sub->get_name() << "\") options=\""
          << Words(Options(*sub, false)) << "\"; files=\"" << FilePattern(*sub) << "\" ;;\n";
    }
  }
  return out.str();
}

// The words set takes after its file: the key sides, then each field with its "=".
std::string SetWords() {
  std::string words;
  for (tkr::KeySide side : tkr::kKeySides) words += (words.empty() ? "" : " ") + std::string(tkr::KeySideName(side));
  for (std::string_view field : tkr::kSettingFields) words += " " + std::string(field) + "=";
  return words;
}

std::string ModeKeys() {
  std::string keys;
  for (std::string_view key : tkr::kModeKeys) keys += (keys.empty() ? "" : " ") + std::string(key);
  return keys;
}

std::string Fill(std::string text, const std::vector<std::pair<std::string, std::string>>& places) {
  for (const auto& [key, value] : places) {
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size())) {
      text.replace(at, key.size(), value);
    }
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: tkr20-doc man|completion TEMPLATE OUT\n";
    return 2;
  }
  const std::string kind = argv[1];
  std::ifstream in(argv[2], std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

  tkr::cli::SetMessageLanguage(tkr::UiLanguage::English);
  std::ostringstream ignored;
  std::istringstream none;
  tkr::cli::Context context(ignored, ignored, none);
  tkr::cli::Tool tool(context);
  std::vector<Subcommand> commands;
  const std::unique_ptr<CLI::App> app = tkr::cli::MakeApp(tool, commands);

  std::string result;
  if (kind == "man") {
    std::ostringstream options;
    for (const CLI::Option* option : Options(*app, false)) ManOption(options, *option);
    const std::vector<ManEntry> entries = ManEntries(commands);
    result = Fill(text, {{"@SYNOPSIS@\n", ManSynopsis(entries)},
                         {"@OPTIONS@\n", options.str()},
                         {"@COMMANDS@\n", ManCommands(*app, entries)},
                         {"@EXIT_CODES@\n", ManExitCodes()}});
  } else if (kind == "completion") {
    std::string names;
    for (const Subcommand& command : commands) names += (names.empty() ? "" : " ") + command.app->get_name();
    result = Fill(text, {{"@COMMANDS@", names},
                         {"@GLOBAL_OPTIONS@", Words(Options(*app, false))},
                         {"@COMMAND_OPTIONS@\n", CommandCases(commands)},
                         {"@NESTED_OPTIONS@\n", NestedCases(commands)},
                         {"@VALUE_OPTIONS@", ValueOptions(*app, commands)},
                         {"@SET_WORDS@", SetWords()},
                         {"@MODE_KEYS@", ModeKeys()}});
  } else {
    std::cerr << "tkr20-doc: unknown kind " << kind << '\n';
    return 2;
  }
  std::ofstream out(argv[3], std::ios::binary);
  out << result;
  return out.flush() ? 0 : 1;
}
