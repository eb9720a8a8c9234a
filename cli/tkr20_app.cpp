#include "cli/tkr20_app.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "cli/arguments.h"
#include "tkr_version.h"

namespace tkr::cli {
namespace {

// One entry per subcommand, in the order --help lists them.
constexpr std::array<CommandRegistration, 10> kCommands = {
    AddScanCommand, AddReadCommand,  AddWriteCommand,     AddShowCommand,  AddDiffCommand,
    AddSetCommand,  AddReportCommand, AddPlanCommand, AddProvisionCommand, AddAuditCommand};

constexpr const char* kDescription =
    "tkr20 " TKR_VERSION_STRING
    " - scan for TKR20 DALI wall switches, read, write with verification, show, compare and edit their "
    "configurations. Addresses are even 8-bit bus addresses 2..254 (e.g. 0x40).";

std::string Footer() {
  return "Common options (before or after the subcommand): --kit, --dongle, --timeout, --lang, --trace.\n"
         "Data goes to standard output; messages, progress and --trace to standard error.\n\n" +
         ExitCodeHelp();
}

void AddCommonOptions(CLI::App& app, CommonOptions& options) {
  AddKitOptions(app, options.kit);
  app.add_option("--lang", options.language,
                 "language of the output: de or en (default from LC_ALL, LC_MESSAGES or LANG on Linux, from the "
                 "user's interface language on Windows)")
      ->check(CLI::IsMember({"de", "en"}));
  app.add_flag("--trace", options.trace, "print every report written to and read from the dongle, in hex, to "
                                         "standard error");
}

// CLI11 says what is wrong in its own words; one line, and what to do.
std::string UsageMessage(const CLI::ParseError& error, const CLI::App& app) {
  const auto chosen = app.get_subcommands();
  const std::vector<std::string> left = app.remaining();
  if (chosen.empty() && !left.empty() && left.front().rfind('-', 0) != 0) {
    std::string names;
    for (const CLI::App* command : app.get_subcommands({})) names += (names.empty() ? "" : ", ") + command->get_name();
    return "'" + left.front() + "' is no subcommand; use one of " + names + " (tkr20 --help)";
  }
  std::string what = error.what();
  for (char& c : what) {
    if (c == '\n') c = ' ';
  }
  std::string help = "tkr20 --help";
  for (const CLI::App* command : chosen) help = "tkr20 " + command->get_name() + " --help";
  return what + "; see " + help;
}

}  // namespace

UiLanguage Tool::Language() const {
  if (options_.language == "de") return UiLanguage::German;
  if (options_.language == "en") return UiLanguage::English;
  return DefaultLanguage(context_.environment);
}

Result<KitBackend> Tool::ChooseKit() {
  KitOptions options = options_.kit;
  if (std::ostream* trace = Trace()) {
    options.trace = [trace](std::string_view line) { *trace << "trace " << line << '\n'; };
  }
  return context_.chooseKit(options);
}

Result<Tool::Connection> Tool::OpenDongle() {
  Result<KitBackend> kit = ChooseKit();
  if (auto* failure = std::get_if<Failure>(&kit)) return *failure;
  Connection connection;
  connection.backend = std::make_unique<KitBackend>(std::move(std::get<KitBackend>(kit)));
  connection.session = std::make_unique<DeviceSession>(*connection.backend, Trace());
  if (Status failure = connection.session->OpenDongle()) return *failure;
  return connection;
}

Result<Tool::Connection> Tool::Connect(std::optional<std::uint8_t> address) {
  Result<Connection> connection = OpenDongle();
  if (auto* connected = std::get_if<Connection>(&connection)) {
    if (Status failure = connected->session->ConnectSwitch(address)) return *failure;
  }
  return connection;
}

CLI::Option* AddAddressOption(CLI::App& command, std::optional<std::uint8_t>& address) {
  return command
      .add_option_function<std::string>(
          "--address",
          [&address](const std::string& text) {
            address = ParseAddress(text);
            if (!address) {
              throw CLI::ValidationError("--address", "'" + text + "' is no even bus address 2..254 (e.g. 0x40)");
            }
          },
          "the switch's bus address, even, 2..254 (e.g. 0x40); default: the lowest address that answers, which "
          "must be a TKR20")
      ->type_name("A");
}

CLI::Option* AddJsonFlag(CLI::App& command, bool& json) {
  return command.add_flag("--json", json, "machine-readable output (schema in the README)");
}

int RunTkr20(const std::vector<std::string>& arguments, Context& context) {
  Tool tool(context);
  CLI::App app(kDescription, "tkr20");
  app.footer(Footer());
  app.set_version_flag("--version", "tkr20 " TKR_VERSION_STRING);
  app.require_subcommand(1);
  AddCommonOptions(app, tool.options());

  std::vector<std::pair<CLI::App*, CommandAction>> commands;
  for (CommandRegistration add : kCommands) {
    CommandAction action = add(app, tool);
    CLI::App* command = app.get_subcommands({}).back();
    command->fallthrough();
    if (command->get_footer().empty()) command->footer(ExitCodeHelp());
    commands.emplace_back(command, std::move(action));
  }

  try {
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    app.parse(reversed);
  } catch (const CLI::ParseError& error) {
    if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) {
      std::ostringstream ignored;
      app.exit(error, context.out, ignored);
      return 0;
    }
    context.err << "tkr20: " << UsageMessage(error, app) << '\n';
    return static_cast<int>(ExitCode::kUsage);
  }

  for (auto& [command, action] : commands) {
    if (!command->parsed()) continue;
    Outcome outcome = action();
    // Data lost on the way out (a full disk, say) must not end in success.
    if (outcome.message.empty() && !context.out.flush()) {
      outcome = Failure{ExitCode::kFileFailed,
                        "standard output cannot be written; check that the disk or pipe it goes to takes data"};
    }
    if (!outcome.message.empty()) context.err << "tkr20: " << outcome.message << '\n';
    return static_cast<int>(outcome.code);
  }
  return static_cast<int>(ExitCode::kUsage);
}

}  // namespace tkr::cli
