/*
 * Turns a failed CLI11 parse into one line: the problem, then the help command that fits it.
 * UsageMessage builds that command and calls Problem, which tries the causes in a fixed order:
 * subcommand, nested subcommand, leftover words, then the option at fault. NamedIn finds that
 * option by searching the error's text for the spellings of the registered options. No state is
 * kept here, but app must be the one whose parse failed, since its leftover words are read.
 */
#include "cli/usage_message.h"

#include <algorithm>

#include "cli/messages.h"
#include "i18n/string_ids.h"

namespace tkr::cli {
namespace {

// How the help names an option or argument: "--output", "FILE.tkr|-".
std::string ShownName(const CLI::Option& option) {
  if (option.get_positional()) return option.get_type_name();
  return option.get_name(false, false);
}

// CLI11 keeps these names without their dashes, while its error text shows them, so they are put
// back for the search.
std::vector<std::string> Spellings(const CLI::Option& option) {
  std::vector<std::string> names;
  for (const std::string& name : option.get_lnames()) names.push_back("--" + name);
  for (const std::string& name : option.get_snames()) names.push_back("-" + name);
  if (option.get_positional()) names.push_back(option.get_name(true, false));
  return names;
}

// The options of the app and of the chosen subcommand, in the order their
// names first appear in CLI11's text.
std::vector<const CLI::Option*> NamedIn(const std::string& text, const std::vector<const CLI::App*>& apps) {
  std::vector<std::pair<std::size_t, const CLI::Option*>> found;
  for (const CLI::App* app : apps) {
    for (const CLI::Option* option : app->get_options()) {
      for (const std::string& name : Spellings(*option)) {
        const std::size_t at = text.find(name);
        const std::size_t end = at + name.size();
        // The npos test comes first: for a name not found, end has wrapped round and must not
        // index text. The test of the character after it keeps --out from matching inside
        // --output.
        const bool whole = at != std::string::npos && (end == text.size() || text[end] == ' ' || text[end] == ':');
        if (whole && (at == 0 || text[at - 1] == ' ' || text[at - 1] == '[')) found.emplace_back(at, option);
      }
    }
  }
  std::sort(found.begin(), found.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<const CLI::Option*> options;
  for (const auto& [at, option] : found) {
    // An option found under its long and its short name counts once, so a second entry is a
    // different option, as the excludes case in Problem needs.
    if (std::find(options.begin(), options.end(), option) == options.end()) options.push_back(option);
  }
  return options;
}

// get_subcommand_ptr throws for an unknown name, so line.subcommand must be empty or registered.
// The app owns the subcommand, which keeps the raw pointer valid.
const CLI::App* ChosenOf(const CLI::App& app, const CommandLine& line) {
  return line.subcommand.empty() ? nullptr : app.get_subcommand_ptr(line.subcommand).get();
}

// The subcommand's own subcommand named after it (plan check), or nullptr.
const CLI::App* NestedOf(const CLI::App* chosen, const CommandLine& line) {
  if (chosen == nullptr || line.arguments.empty()) return nullptr;
  // With an empty filter CLI11 returns all registered subcommands, not only the parsed ones. Of
  // the arguments "plan", "check" only "check" is compared.
  for (const CLI::App* sub : chosen->get_subcommands({})) {
    if (std::find(line.arguments.begin() + 1, line.arguments.end(), sub->get_name()) != line.arguments.end()) {
      return sub;
    }
  }
  return nullptr;
}

std::string SubcommandList(const CLI::App& app) {
  std::string names;
  for (const CLI::App* command : app.get_subcommands({})) names += (names.empty() ? "" : ", ") + command->get_name();
  return names;
}

// A subcommand with its own (plan) named without one, or with a word that is none.
std::string NestedMissing(const CLI::App& app, const CLI::App& chosen) {
  std::vector<std::string> left = chosen.remaining();
  if (left.empty()) left = app.remaining();
  if (const std::string first = FirstWord(left); !first.empty()) {
    return Message(kStrCliNoSubcommand, {first, SubcommandList(chosen)});
  }
  return Message(kStrCliSubcommandMissing);
}

std::string Problem(const CLI::ParseError& error, const CLI::App& app, const CommandLine& line) {
  const CLI::App* chosen = ChosenOf(app, line);
  const CLI::App* nested = NestedOf(chosen, line);
  // The kind by type: CLI11 gives some errors the app's name as theirs.
  const auto is = [&error](auto* kind) { return dynamic_cast<decltype(kind)>(&error) != nullptr; };
  const std::string what = error.what();
  // Tested before the kind of error: without a known subcommand, the unknown word is the cause to
  // name, whatever CLI11 threw.
  if (const std::string first = FirstWord(line.arguments); chosen == nullptr && !first.empty()) {
    return Message(kStrCliNoSubcommand, {first, SubcommandList(app)});
  }
  if (is(static_cast<const CLI::RequiredError*>(nullptr)) && chosen == nullptr) {
    return Message(kStrCliSubcommandMissing);
  }
  // chosen is not null here, because the branch above returned for a RequiredError without one.
  if (is(static_cast<const CLI::RequiredError*>(nullptr)) && nested == nullptr &&
      !chosen->get_subcommands({}).empty()) {
    return NestedMissing(app, *chosen);
  }
  if (is(static_cast<const CLI::ExtrasError*>(nullptr))) {
    std::vector<std::string> left = chosen != nullptr ? chosen->remaining() : std::vector<std::string>();
    if (left.empty()) left = app.remaining();
    if (!left.empty()) return Message(kStrCliNotExpected, {left.front()});
  }
  std::vector<const CLI::App*> apps{&app};
  if (chosen != nullptr) apps.push_back(chosen);
  if (nested != nullptr) apps.push_back(nested);
  const std::vector<const CLI::Option*> options = NamedIn(what, apps);
  // Past this line options has at least one entry, so front() is valid below.
  if (options.empty()) return Message(kStrCliNotUnderstood);
  const std::string option = ShownName(*options.front());
  if (is(static_cast<const CLI::ValidationError*>(nullptr))) {
    // Our own checks' words follow the option's name.
    const std::size_t colon = what.find(": ");
    // Only the part after the first ": " is kept, since ShownName already supplies the name in
    // front. Text without a colon is kept whole.
    return option + ": " + (colon == std::string::npos ? what : what.substr(colon + 2));
  }
  if (is(static_cast<const CLI::RequiredError*>(nullptr))) return Message(kStrCliRequired, {option});
  if (is(static_cast<const CLI::ExcludesError*>(nullptr)) && options.size() > 1) {
    return Message(kStrCliExcludes, {option, ShownName(*options[1])});
  }
  // Must stand before the next test, which takes every other ArgumentMismatch as too many values.
  if (is(static_cast<const CLI::ArgumentMismatch*>(nullptr)) && what.find("missing") != std::string::npos) {
    return Message(kStrCliNeedsValue, {option});
  }
  if (is(static_cast<const CLI::ArgumentMismatch*>(nullptr))) return Message(kStrCliTooMany, {option});
  return Message(kStrCliBadValue, {option});
}

}  // namespace

std::string UsageMessage(const CLI::ParseError& error, const CLI::App& app, const CommandLine& line) {
  // Grows by the nested name when there is one: "tkr20 help", "tkr20 help plan", "tkr20 help plan
  // check".
  std::string help = line.subcommand.empty() ? "tkr20 help" : "tkr20 help " + line.subcommand;
  if (const CLI::App* nested = NestedOf(ChosenOf(app, line), line)) help += " " + nested->get_name();
  return Message(kStrCliSeeHelp, {Problem(error, app, line), help});
}

}  // namespace tkr::cli
