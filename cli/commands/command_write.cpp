// tkr20 write: a .tkr file to the switch, read back and compared byte for byte.
#include <iterator>
#include <sstream>

#include <CLI/CLI.hpp>

#include "cli/arguments.h"
#include "cli/config_source.h"
#include "cli/interrupt.h"
#include "cli/messages.h"
#include "cli/output/config_output.h"
#include "cli/output/json_output.h"
#include "cli/tool.h"
#include "device/hex_text.h"
#include "i18n/string_ids.h"

namespace tkr::cli {
namespace {

struct WriteOptions {
  std::string file;
  std::optional<std::uint8_t> address;
  bool noVerify = false;
  bool dryRun = false;
  bool lenient = false;
  bool json = false;
};

// "key side 2A function byte", "slot 7 address byte", "rocker byte".
std::string FieldOfIndex(std::size_t index) {
  if (index == kRockerByteIndex) return Message(kStrCliFieldRockerByte);
  const bool function = index < AddressByteIndex(0);
  const std::size_t slot = function ? index - FunctionByteIndex(0) : index - AddressByteIndex(0);
  const TextId<1> byte = function ? TextId<1>(kStrCliFieldFunctionByte) : TextId<1>(kStrCliFieldAddressByte);
  if (slot < kKeySideCount) return Message(byte, {Message(kStrCliFieldKeySide, {KeySideName(KeySideAt(slot))})});
  return Message(byte, {Message(kStrCliFieldSlot, {std::to_string(slot)})});
}

// The first field that differs, each slot's address byte before its function byte.
std::optional<std::size_t> FirstDifference(const ConfigBlock& written, const ConfigBlock& read) {
  std::vector<std::size_t> order{kRockerByteIndex};
  for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
    order.push_back(AddressByteIndex(slot));
    order.push_back(FunctionByteIndex(slot));
  }
  for (std::size_t index : order) {
    if (written[index] != read[index]) return index;
  }
  return std::nullopt;
}

Status Verify(DeviceSession& session, const ConfigBlock& written) {
  const Result<ConfigBlock> readBack = session.ReadBlock();
  if (auto* failure = std::get_if<Failure>(&readBack)) {
    Failure verifying = *failure;
    verifying.message = Message(kStrCliVerifying, {failure->message});
    return verifying;
  }
  const ConfigBlock& read = std::get<ConfigBlock>(readBack);
  if (const std::optional<std::size_t> index = FirstDifference(written, read)) {
    return Failure{ExitCode::kMismatch,
                   Message(kStrCliVerifyMismatch, {FormatAddress(session.SwitchAddress()), FieldOfIndex(*index),
                                                   HexNumber(read[*index], 2), HexNumber(written[*index], 2)})};
  }
  return std::nullopt;
}

// What write --json says: the switch, the file, what changed, and whether the
// block was written and read back.
nlohmann::json WriteJson(const WriteOptions& options, const DeviceSession& session, const ConfigBlock& before,
                         const ConfigBlock& block) {
  return {{"address", FormatAddress(session.SwitchAddress())},
          {"file", options.file},
          {"block", ConfigJson(ViewOf(block))["block"]},
          {"changes", DifferencesJson(Differences(ViewOf(before), ViewOf(block), UiLanguage::English))},
          {"written", !options.dryRun},
          {"verified", !options.dryRun && !options.noVerify}};
}

Outcome RunWrite(Tool& tool, const WriteOptions& options) {
  // The file is read twice; standard input can be read once only.
  std::istringstream input;
  if (options.file == kStandardInput) {
    Result<std::string> read = ReadStandardInput(tool.context().in);
    if (auto* failure = std::get_if<Failure>(&read)) return *failure;
    input.str(std::get<std::string>(read));
  }
  // A refused or unreadable file stops the command before the dongle is touched.
  // Assumed values are refused too: writing them is how configurations get lost.
  const ReadingRules rules{options.lenient ? LenientReading::kWarn : LenientReading::kRefuse, &tool.err(),
                           kStrCliLenientRefusal};
  if (Result<ConfigBlock> checked = LoadConfigFile(options.file, input, rules);
      std::holds_alternative<Failure>(checked)) {
    return std::get<Failure>(checked);
  }
  input.clear();
  input.seekg(0);
  // From here a stop waits until the switch is written and verified.
  InterruptWatch interrupt;
  Result<Tool::Connection> connection = tool.Connect(options.address, SeveralSwitches::kRefuse);
  if (auto* failure = std::get_if<Failure>(&connection)) return *failure;
  DeviceSession& session = *std::get<Tool::Connection>(connection).session;
  const Result<ConfigBlock> current = session.ReadBlock();
  if (auto* failure = std::get_if<Failure>(&current)) return *failure;

  // As in the window, which reads the switch on connecting: bytes a short
  // file does not reach keep the switch's values.
  const Result<ConfigBlock> loaded =
      LoadConfigFile(options.file, input, {LenientReading::kQuiet}, std::get<ConfigBlock>(current));
  if (auto* failure = std::get_if<Failure>(&loaded)) return *failure;
  const ConfigBlock& block = std::get<ConfigBlock>(loaded);
  const ConfigBlock& before = std::get<ConfigBlock>(current);

  const UiLanguage language = tool.Language();
  if (options.dryRun) {
    const auto differences = Differences(ViewOf(before), ViewOf(block), language);
    if (options.json) {
      PrintJson(tool.out(), WriteJson(options, session, before, block));
    } else {
      tool.out() << (differences.empty() ? Message(kStrCliWouldChangeNothing) : Message(kStrCliWouldChange)) << '\n';
      PrintDifferences(tool.out(), differences, language);
    }
    return ExitCode::kSuccess;
  }

  if (Status failure = session.WriteBlock(block)) return *failure;
  if (!options.noVerify) {
    if (Status failure = Verify(session, block)) return *failure;
  }
  if (options.json) {
    PrintJson(tool.out(), WriteJson(options, session, before, block));
  } else {
    const TextId<1> done = options.noVerify ? TextId<1>(kStrCliWritten) : TextId<1>(kStrCliWrittenVerified);
    tool.out() << Message(done, {FormatAddress(session.SwitchAddress())})
               << '\n';
  }
  if (InterruptWatch::Requested()) tool.err() << "tkr20: " << Message(kStrStoppedAfterWork) << '\n';
  return Outcome::SwitchWritten();
}

}  // namespace

CommandAction AddWriteCommand(CLI::App& app, Tool& tool) {
  auto options = std::make_shared<WriteOptions>();
  CLI::App* command = app.add_subcommand("write", Message(kStrCliHelpWrite));
  command->add_option("file", options->file, Message(kStrCliHelpWriteFile))->required()->type_name("FILE.tkr|-");
  AddAddressOption(*command, options->address);
  command->add_flag("--no-verify", options->noVerify, Message(kStrCliHelpNoVerify));
  command->add_flag("--dry-run", options->dryRun, Message(kStrCliHelpDryRun));
  command->add_flag("--lenient", options->lenient, Message(kStrCliHelpLenient));
  AddJsonFlag(*command, options->json);
  return [&tool, options] { return RunWrite(tool, *options); };
}

}  // namespace tkr::cli
