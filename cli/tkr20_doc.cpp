// tkr20-doc: the man page's and the bash completion's lists, made at build
// time from tkr20's own registration, so a subcommand or option added there
// appears in both without another edit.
//   tkr20-doc man TEMPLATE OUT          fills @SYNOPSIS@, @OPTIONS@, @COMMANDS@, @EXIT_CODES@
//   tkr20-doc completion TEMPLATE OUT   fills @COMMANDS@, @GLOBAL_OPTIONS@, @COMMAND_OPTIONS@, @VALUE_OPTIONS@
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/messages.h"
#include "cli/tkr20_app.h"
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
  if (option.get_type_size() != 0 && !option.get_type_name().empty()) out << " \" " << Roff(option.get_type_name()) << "\"";
  out << '\n' << Roff(option.get_description()) << '\n';
}

std::string ManSynopsis(const std::vector<Subcommand>& commands) {
  std::ostringstream out;
  for (const Subcommand& command : commands) {
    out << ".B tkr20\n.RI [ options ]\n.B " << command.app->get_name() << '\n';
    for (const CLI::Option* option : Options(*command.app, true)) out << ".I " << Roff(option->get_type_name()) << '\n';
    for (const CLI::Option* option : Options(*command.app, false)) {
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

std::string ManCommands(const CLI::App& app, const std::vector<Subcommand>& commands) {
  std::ostringstream out;
  for (const Subcommand& command : commands) {
    out << ".SS " << command.app->get_name() << '\n' << Roff(command.app->get_description()) << '\n';
    for (const CLI::Option* option : Options(*command.app, true)) {
      out << ".TP\n.I " << Roff(option->get_type_name()) << '\n' << Roff(option->get_description()) << '\n';
    }
    for (const CLI::Option* option : Options(*command.app, false)) ManOption(out, *option);
    // Only a footer of the subcommand's own (set's fields), not the tool's or
    // the exit codes, which every subcommand repeats.
    const std::string footer = command.app->get_footer();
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
  for (const Subcommand& command : commands) owners.push_back(command.app);
  for (const CLI::App* owner : owners) {
    for (const CLI::Option* option : Options(*owner, false)) {
      if (option->get_type_size() == 0) continue;
      for (const std::string& name : option->get_lnames()) words.insert("--" + name);
    }
  }
  words.erase("--output");
  std::string list;
  for (const std::string& word : words) list += (list.empty() ? "" : "|") + word;
  return list;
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
    result = Fill(text, {{"@SYNOPSIS@\n", ManSynopsis(commands)},
                         {"@OPTIONS@\n", options.str()},
                         {"@COMMANDS@\n", ManCommands(*app, commands)},
                         {"@EXIT_CODES@\n", ManExitCodes()}});
  } else if (kind == "completion") {
    std::string names;
    std::ostringstream perCommand;
    for (const Subcommand& command : commands) {
      names += (names.empty() ? "" : " ") + command.app->get_name();
      perCommand << "    " << command.app->get_name() << ") options=\"" << Words(Options(*command.app, false))
                 << "\" ;;\n";
    }
    result = Fill(text, {{"@COMMANDS@", names},
                         {"@GLOBAL_OPTIONS@", Words(Options(*app, false))},
                         {"@COMMAND_OPTIONS@\n", perCommand.str()},
                         {"@VALUE_OPTIONS@", ValueOptions(*app, commands)}});
  } else {
    std::cerr << "tkr20-doc: unknown kind " << kind << '\n';
    return 2;
  }
  std::ofstream out(argv[3], std::ios::binary);
  out << result;
  return out.flush() ? 0 : 1;
}
