/*
 * Runs one tkr20 command from its arguments to its exit code. RunTkr20 looks through the command
 * line for language and --json, builds the CLI11 app in that language, parses, and runs the action
 * of the chosen subcommand. The actions reach the dongle through Tool, which keeps the common
 * options, the replay and the recording for the whole run. Afterwards the verdicts of replay and
 * recording, and a last flush of the output, can still turn a success into a failure.
 */
#include "cli/tkr20_app.h"

#include <array>
#include <cerrno>
#include <limits>
#include <sstream>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "cli/arguments.h"
#include "cli/command_line.h"
#include "cli/file_cause_text.h"
#include "cli/help_formatter.h"
#include "cli/messages.h"
#include "cli/option_checks.h"
#include "cli/output/json_output.h"
#include "cli/usage_message.h"
#include "i18n/format_text.h"
#include "i18n/string_ids.h"
#include "tkr_version.h"

namespace tkr::cli {
namespace {

// One entry per subcommand, in the order --help, the man page and the
// completion list them.
constexpr std::array<CommandRegistration, 11> kCommands = {
    AddScanCommand, AddReadCommand,   AddWriteCommand, AddShowCommand,      AddDiffCommand,  AddSetCommand,
    AddReportCommand, AddPlanCommand, AddProvisionCommand, AddAuditCommand, AddDoctorCommand};

std::string Footer() {
  return Message(kStrCliHelpFooter) + "\n\n" + ExitCodeHelp();
}

// The options are bound to `options` by reference, so it must outlive the parse.
void AddCommonOptions(CLI::App& app, CommonOptions& options) {
  AddKitOptions(app, options.kit);
  app.add_option("--lang", options.language, Message(kStrCliHelpLang))
      ->check(OneOf({"de", "en"}))
      ->type_name("de|en");
  app.add_flag("--trace", options.trace, Message(kStrCliHelpTrace));
}

// CLI11's own words, in the tool's language where it has labels.
void LabelHelp(CLI::App& app) {
  struct Label {
    const char* key;
    TextId<0> text;
  };
  constexpr std::array<Label, 7> kLabels = {{{"Usage", kStrCliLabelUsage},
                                             {"OPTIONS", kStrCliLabelOptions},
                                             {"Positionals", kStrCliLabelPositionals},
                                             {"REQUIRED", kStrCliLabelRequired},
                                             {"Excludes", kStrCliLabelExcludes},
                                             {"SUBCOMMAND", kStrCliLabelSubcommand},
                                             {"Needs", kStrCliLabelNeeds}}};
  for (const auto& [key, id] : kLabels) app.get_formatter()->label(key, Message(id));
  // CLI11 applies these defaults only to options added later, so MakeApp calls LabelHelp before it
  // registers its own.
  app.option_defaults()->group(Message(kStrCliLabelOptionGroup));
}

// The file a failure concerns, and the step, as --json reports them.
std::string ErrorJson(const Failure& failure) {
  const auto orNull = [](const std::string& text) {
    return text.empty() ? nlohmann::json(nullptr) : nlohmann::json(text);
  };
  return WithSchema({{"error",
                      {{"exit", static_cast<int>(failure.code)},
                       {"message", failure.message},
                       {"step", orNull(failure.step)},
                       {"file", orNull(failure.file)}}}})
      .dump(failure.oneLine ? -1 : 2);
}

int Finish(Context& context, const Failure& failure, bool json) {
  context.err << "tkr20: " << failure.message << '\n';
  if (json) context.out << ErrorJson(failure) << '\n' << std::flush;
  return static_cast<int>(failure.code);
}

// --dongle and --timeout tune the Linux kit only; with another they would be
// silently ignored.
Status CheckKitOptions(const CLI::App& app, const KitOptions& kit) {
  const std::string name = kit.name.empty() ? std::string(DefaultKitName()) : kit.name;
  if (name == "linux") return std::nullopt;
  for (const char* option : {"--dongle", "--timeout"}) {
    // Counts what the user typed, so a default value is not refused. get_option throws for an
    // unknown name: both names must stay as AddKitOptions registers them.
    if (app.get_option(option)->count() != 0) {
      return Failure{ExitCode::kUsage, Message(kStrCliKitOptionOnlyLinux, {option, name})};
    }
  }
  return std::nullopt;
}

// An empty word is never a file, a side or an edit: refused by name before
// anything is opened.
void RefuseEmptyArguments(CLI::App& app) {
  for (CLI::Option* option : app.get_options()) {
    if (option->get_positional()) option->check(NotEmpty());
  }
  // With the empty filter CLI11 lists all registered subcommands; without an argument it would
  // list the parsed ones, and there are none yet. The recursion reaches nested ones such as those
  // of plan.
  for (CLI::App* command : app.get_subcommands({})) RefuseEmptyArguments(*command);
}

}  // namespace

UiLanguage Tool::Language() const {
  if (options_.language == "de") return UiLanguage::German;
  if (options_.language == "en") return UiLanguage::English;
  return DefaultLanguage(context_.environment);
}

ReadingRules Tool::ReadingRulesOf(bool strict) {
  return {strict ? LenientReading::kRefuse : LenientReading::kWarn, &context_.err, kStrCliStrictRefusal};
}

// Works on a copy of the options, so the language and trace hook set here do not end up in the
// stored ones. A live kit is chosen anew at each call; a replay is chosen once, and later calls
// get a copy of that backend.
Result<KitBackend> Tool::ChooseKit() {
  KitOptions options = options_.kit;
  options.language = Language();
  if (std::ostream* trace = Trace()) {
    options.trace = [trace](std::string_view line) { *trace << "trace " << line << '\n'; };
  }
  const bool replay = options.name.rfind(kReplayPrefix, 0) == 0;
  if (replay && replay_) return Recorded(*replay_, options.name);
  Result<KitBackend> kit = context_.chooseKit(options);
  // Kept before the move below empties `kit`, and without the recording around it. KitVerdict asks
  // this copy at the end of the run.
  if (auto* backend = std::get_if<KitBackend>(&kit); backend != nullptr && replay) replay_ = *backend;
  return Recorded(std::move(kit), options.name.empty() ? std::string(DefaultKitName()) : options.name);
}

// Passes a failure, or a kit without a recording file named, straight through. The recording is
// opened at the first kit that was chosen successfully and shared by later ones, so a run that
// needs no kit opens no recording.
Result<KitBackend> Tool::Recorded(Result<KitBackend> kit, const std::string& kitName) {
  auto* backend = std::get_if<KitBackend>(&kit);
  if (backend == nullptr || options_.kit.record.empty()) return kit;
  if (!recording_) {
    Result<std::unique_ptr<RunRecording>> opened = OpenRunRecording(options_.kit.record, Language());
    if (auto* failure = std::get_if<Failure>(&opened)) return *failure;
    recording_ = std::move(std::get<std::unique_ptr<RunRecording>>(opened));
    // Said at once: the run goes on, and a switch it writes must not look unwritten.
    recording_->OnFailure([this] {
      // Read first: the calls that follow may change errno. The callback holds `this`, so the Tool
      // must stay in place as long as its recording can report a failure.
      const int code = errno;
      const std::string cause = FileErrorText({FileCauseOfErrno(code), std::error_code(code, std::generic_category())});
      const std::string& file = options_.kit.record;
      recordLoss_ = FormatText(TextOf(Language(), kStrRecordingCannotWrite), {file, cause});
      context_.err << "tkr20: " << FormatText(TextOf(Language(), kStrRecordingWriteFailed), {file, cause}) << '\n';
    });
  }
  return RecordedBackend(std::move(*backend), *recording_, kitName);
}

// A lost recording fails the run only if nothing worse is known and no switch was written. After a
// write the exit code must go on telling the state of the switch; the callback has already
// reported the loss on the error stream.
std::optional<Failure> Tool::RecordingVerdict(const Outcome& outcome) const {
  if (!recording_ || !recording_->Failed() || outcome.switchWritten || !outcome.failure.message.empty()) return std::nullopt;
  return Failure{ExitCode::kFileFailed, recordLoss_, {}, options_.kit.record};
}

std::optional<Failure> Tool::KitVerdict() const {
  if (replay_ && replay_->verdict) return replay_->verdict();
  return std::nullopt;
}

Result<Tool::Connection> Tool::OpenDongle() {
  Result<KitBackend> kit = ChooseKit();
  if (auto* failure = std::get_if<Failure>(&kit)) return *failure;
  Connection connection;
  // The session is built on the backend, which therefore lives on the heap: its address stays the
  // same when the Connection is moved to the caller.
  connection.backend = std::make_unique<KitBackend>(std::move(std::get<KitBackend>(kit)));
  connection.session = std::make_unique<DeviceSession>(*connection.backend, Trace());
  if (Status failure = connection.session->OpenDongle()) return *failure;
  return connection;
}

Result<Tool::Connection> Tool::Connect(std::optional<std::uint8_t> address, SeveralSwitches several) {
  Result<Connection> connection = OpenDongle();
  if (auto* connected = std::get_if<Connection>(&connection)) {
    // A Status holds a failure or nothing, so a true value means it went wrong. Returning here
    // drops the Connection that was opened; a failure of OpenDongle itself skips this and is
    // passed on as it is.
    if (Status failure = connected->session->ConnectSwitch(address, several, context_.err)) return *failure;
  }
  return connection;
}

// The text is parsed while CLI11 parses, so a bad address ends as a usage error before any action
// runs. `address` is held by reference and stays as it was when the option is not given.
CLI::Option* AddAddressOption(CLI::App& command, std::optional<std::uint8_t>& address) {
  return command
      .add_option_function<std::string>(
          "--address",
          [&address](const std::string& text) {
            address = ParseAddress(text);
            if (!address) throw CLI::ValidationError("--address", Message(kStrCliBadAddress, {text}));
          },
          Message(kStrCliHelpAddress))
      ->type_name("A");
}

CLI::Option* AddCountOption(CLI::App& command, int& count) {
  return command
      .add_option_function<std::string>(
          "--count",
          [&count](const std::string& text) {
            const std::optional<int> number = ParseNumber(text);
            // Zero and negative numbers are refused like text that is no number, and `count` is
            // set only after the check.
            if (!number || *number < 1) throw CLI::ValidationError("--count", Message(kStrCliBadCount, {text}));
            count = *number;
          },
          Message(kStrCliHelpCount))
      ->type_name("N");
}

CLI::Option* AddJsonFlag(CLI::App& command, bool& json) {
  return command.add_flag("--json", json, Message(kStrCliHelpJson));
}

CLI::Option* AddStrictFlag(CLI::App& command, bool& strict) {
  return command.add_flag("--strict", strict, Message(kStrCliHelpStrict));
}

// The message language must be set before this call, as the texts are fetched during registration.
// The formatter comes before LabelHelp, which writes its labels into it. `commands` receives plain
// pointers into the app, valid only as long as the returned app lives.
std::unique_ptr<CLI::App> MakeApp(Tool& tool, std::vector<Subcommand>& commands) {
  auto app = std::make_unique<CLI::App>(Message(kStrCliDescription, {TKR_VERSION_STRING}), "tkr20");
  // Help to a terminal fits it (80 columns where it does not say); piped,
  // each entry stays one line, for scripts that look for one.
  const Context& context = tool.context();
  const std::size_t unwrapped = std::numeric_limits<std::size_t>::max();
  const std::size_t terminal = context.outColumns > 0 ? context.outColumns : 80;
  app->formatter(MakeHelpFormatter(context.outIsTerminal ? terminal : unwrapped));
  LabelHelp(*app);
  app->footer(Footer());
  app->set_version_flag("--version", "tkr20 " TKR_VERSION_STRING, Message(kStrCliHelpVersion));
  app->set_help_flag("-h,--help", Message(kStrCliHelpHelp));
  app->require_subcommand(1);
  AddCommonOptions(*app, tool.options());
  for (CommandRegistration add : kCommands) {
    CommandAction action = add(*app, tool);
    // The subcommand just added is the last in the list, so each registration must add exactly one
    // at this level.
    CLI::App* command = app->get_subcommands({}).back();
    // Lets a common option such as --trace stand after the subcommand's name too.
    command->fallthrough();
    command->group(Message(kStrCliLabelSubcommands));
    command->set_help_flag("-h,--help", Message(kStrCliHelpHelp));
    // A subcommand that set its own footer keeps it.
    if (command->get_footer().empty()) command->footer(ExitCodeHelp());
    commands.push_back({command, std::move(action)});
  }
  // Only now are all subcommands there; called before the loop, it would miss their positionals.
  RefuseEmptyArguments(*app);
  TranslatePlaceholders(*app, MessageLanguage());
  return app;
}

int RunTkr20(const std::vector<std::string>& given, Context& context) {
  Tool tool(context);
  // Language and --json are needed before CLI11 can supply them: the first for the help texts, the
  // second to report a parse error as JSON.
  CommandLine line = ReadCommandLine(given, [&] { return DefaultLanguage(context.environment); });
  SetMessageLanguage(line.language);
  std::vector<Subcommand> commands;
  const std::unique_ptr<CLI::App> app = MakeApp(tool, commands);
  SubcommandNames names;
  for (const Subcommand& command : commands) {
    // The lookup creates the entry, so a subcommand without nested ones is listed too, with an
    // empty list.
    std::vector<std::string>& nested = names[command.app->get_name()];
    for (const CLI::App* sub : command.app->get_subcommands({})) nested.push_back(sub->get_name());
  }
  ArrangeCommandLine(line, names);

  try {
    // CLI11 takes a vector from its back: "read --json" has to be passed as "--json", "read".
    std::vector<std::string> reversed(line.arguments.rbegin(), line.arguments.rend());
    app->parse(reversed);
  } catch (const CLI::ParseError& error) {
    // CLI11 reports --help and --version as a ParseError with the code for success; exit prints
    // their text.
    if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) {
      std::ostringstream ignored;
      app->exit(error, context.out, ignored);
      // No JSON here, as the stream it would go to has just failed.
      if (!context.out.flush()) return Finish(context, {ExitCode::kFileFailed, Message(kStrCliOutputFailed)}, false);
      return 0;
    }
    return Finish(context, {ExitCode::kUsage, UsageMessage(error, *app, line)}, line.json);
  }
  if (Status failure = CheckKitOptions(*app, tool.options().kit)) return Finish(context, *failure, line.json);

  for (auto& [command, action] : commands) {
    if (!command->parsed()) continue;
    Outcome outcome = action();
    // The replay's verdict replaces any outcome, even a failure. It comes first, so that
    // RecordingVerdict sees its message and leaves it in place.
    if (std::optional<Failure> verdict = tool.KitVerdict()) outcome = *verdict;
    if (std::optional<Failure> lost = tool.RecordingVerdict(outcome)) outcome = *lost;
    // Buffered output may fail only when flushed, so success is not certain before this. After a
    // failure it is skipped, and Finish reports that failure instead.
    if (outcome.failure.message.empty() && !context.out.flush()) {
      // The switch or the file is as the exit code says; only its
      // confirmation is lost. Other output lost (a full disk) is a failure.
      if (outcome.confirmation) {
        context.err << "tkr20: " << Message(kStrCliConfirmationLost) << '\n';
        return static_cast<int>(outcome.code);
      }
      outcome = Failure{ExitCode::kFileFailed, Message(kStrCliOutputFailed)};
    }
    if (!outcome.failure.message.empty()) return Finish(context, outcome.failure, line.json);
    return static_cast<int>(outcome.code);
  }
  return static_cast<int>(ExitCode::kUsage);
}

}  // namespace tkr::cli
