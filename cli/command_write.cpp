// tkr20 write: a .tkr file to the switch, read back and compared byte for byte.
#include <iterator>
#include <sstream>

#include "cli/arguments.h"
#include "cli/cli_texts.h"
#include "cli/config_output.h"
#include "cli/config_source.h"
#include "cli/tool.h"

namespace tkr::cli {
namespace {

struct WriteOptions {
  std::string file;
  // Empty leaves the choice of the switch to Connect.
  std::optional<std::uint8_t> address;
  bool noVerify = false;
  bool dryRun = false;
};

// "key side 2A function byte", "slot 7 address byte", "rocker byte".
std::string FieldOfIndex(std::size_t index) {
  // The rocker byte belongs to no slot, so it has to leave before the slot arithmetic below.
  if (index == kRockerByteIndex) return "rocker byte";
  // Relies on the function bytes lying together in front of the address bytes: the first address
  // index separates the two runs, and subtracting the start of a run gives the slot.
  const bool function = index < AddressByteIndex(0);
  const std::size_t slot = function ? index - FunctionByteIndex(0) : index - AddressByteIndex(0);
  // Slots 0 to 3 are the key sides and go by their names. Slot 7 has no side, so it reads "slot
  // 7".
  const std::string owner =
      slot < kKeySideCount ? "key side " + std::string(KeySideName(KeySideAt(slot))) : "slot " + std::to_string(slot);
  return owner + (function ? " function byte" : " address byte");
}

// The first field that differs, each slot's address byte before its function byte.
std::optional<std::size_t> FirstDifference(const ConfigBlock& written, const ConfigBlock& read) {
  // A reporting order, not the order in the block. The rocker byte and two bytes for each of the
  // 16 slots make 1 + 2 * 16 = 33 indexes, so no byte escapes the comparison.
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

// Takes the characters raw, so blanks and line ends reach the parser as they were piped in.
std::string Slurp(std::istream& in) { return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}; }

// Returns nullopt when the switch holds what was written. A failed read keeps its own exit code
// and gains only the prefix, so kMismatch is left for a block that was read and differs.
Status Verify(DeviceSession& session, const ConfigBlock& written) {
  const Result<ConfigBlock> readBack = session.ReadBlock();
  if (auto* failure = std::get_if<Failure>(&readBack)) {
    return Failure{failure->code, "verifying: " + failure->message};
  }
  const ConfigBlock& read = std::get<ConfigBlock>(readBack);
  if (const std::optional<std::size_t> index = FirstDifference(written, read)) {
    return Failure{ExitCode::kMismatch,
                   "verification failed at the switch at " + FormatAddress(session.SwitchAddress()) + ": the " +
                       FieldOfIndex(*index) + " reads " + FormatHex(read[*index], 2) + " but " +
                       FormatHex(written[*index], 2) +
                       " was written; write again, and if it repeats, the switch does not keep its configuration"};
  }
  return std::nullopt;
}

// The order matters: check the file, connect, read the switch, lay the file over that block, and
// only then write. Each step returns its failure at once, so nothing is written unless all the
// steps before it succeeded.
Outcome RunWrite(Tool& tool, const WriteOptions& options) {
  // The file is read twice; standard input can be read once only.
  std::istringstream input(options.file == kStandardInput ? Slurp(tool.context().in) : std::string());
  // A refused or unreadable file stops the command before the dongle is touched.
  if (Result<ConfigBlock> checked = LoadConfigFile(options.file, input); std::holds_alternative<Failure>(checked)) {
    return std::get<Failure>(checked);
  }
  // The first load left the buffered standard input at its end; without the rewind the second load
  // would find no bytes. For a named file this stream is empty, and LoadConfigFile does not read
  // from it.
  input.clear();
  input.seekg(0);
  Result<Tool::Connection> connection = tool.Connect(options.address);
  if (auto* failure = std::get_if<Failure>(&connection)) return *failure;
  // The session is reached through `connection`, so that object must stay in scope until the last
  // use of this reference.
  DeviceSession& session = *std::get<Tool::Connection>(connection).session;
  const Result<ConfigBlock> current = session.ReadBlock();
  if (auto* failure = std::get_if<Failure>(&current)) return *failure;

  // As in the window, which reads the switch on connecting: bytes a short
  // file does not reach keep the switch's values.
  const Result<ConfigBlock> loaded = LoadConfigFile(options.file, input, std::get<ConfigBlock>(current));
  // The second load can fail although the first passed: a named file is opened again and may have
  // changed or gone in the meantime.
  if (auto* failure = std::get_if<Failure>(&loaded)) return *failure;
  const ConfigBlock& block = std::get<ConfigBlock>(loaded);

  const UiLanguage language = tool.Language();
  const CliTexts& texts = TextsOf(language);
  // Compares the switch's block with the merged one, so bytes taken over from the switch never
  // show as changes. The exit code is success with or without differences; only the text tells
  // which.
  if (options.dryRun) {
    const auto differences = Differences(ViewOf(std::get<ConfigBlock>(current)), ViewOf(block), language);
    tool.out() << (differences.empty() ? texts.noChange : texts.wouldChange) << '\n';
    PrintDifferences(tool.out(), differences, language);
    return ExitCode::kSuccess;
  }

  // A Status holds a Failure or nothing, so a true value means the write failed.
  if (Status failure = session.WriteBlock(block)) return *failure;
  if (!options.noVerify) {
    if (Status failure = Verify(session, block)) return *failure;
  }
  tool.out() << (options.noVerify ? texts.written : texts.writtenVerified) << ' '
             << FormatAddress(session.SwitchAddress()) << '\n';
  return ExitCode::kSuccess;
}

}  // namespace

// The action holds the tool by reference, so the tool must outlive it; the options are shared
// because parsing fills them in after this function returns.
CommandAction AddWriteCommand(CLI::App& app, Tool& tool) {
  auto options = std::make_shared<WriteOptions>();
  CLI::App* command = app.add_subcommand(
      "write", "write a .tkr file to the switch, then read it back and compare all 33 bytes (exit 7 on a mismatch)");
  command->add_option("file", options->file, "the .tkr file, read by the window's rules, or - for standard input")
      ->required()
      ->type_name("FILE.tkr|-");
  AddAddressOption(*command, options->address);
  command->add_flag("--no-verify", options->noVerify, "do not read the block back after writing");
  command->add_flag("--dry-run", options->dryRun, "read the switch and print what would change; write nothing");
  return [&tool, options] { return RunWrite(tool, *options); };
}

}  // namespace tkr::cli
