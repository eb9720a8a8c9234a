/*
 * Turns a named source into a ConfigBlock and writes a block back to a path. A path goes through
 * LoadTkrFile, while "-" is first read into memory and then parsed by ParseTkrFile. Both ways end
 * in ApplyRules, which decides whether leniently read lines are refused or reported. File and
 * parse errors are worded through FileFailure, so callers get the same exit code from either
 * source. Nothing is kept between calls, so a stream that has been read stays consumed.
 */
#include "cli/config_source.h"

#include <array>
#include <span>
#include <vector>

#include "cli/file_cause_text.h"
#include "cli/messages.h"
#include "config/tkr_file.h"
#include "i18n/string_ids.h"

namespace tkr::cli {
namespace {

// For message text only; the Failure itself keeps the raw name, "-" included.
std::string Shown(std::string_view name) {
  return name == kStandardInput ? Message(kStrCliStandardInput) : std::string(name);
}

// How a refused file is put right where the message is read.
#ifdef _WIN32
constexpr unsigned kRemakeFile = kStrCliRemakeFileWindow;
#else
constexpr unsigned kRemakeFile = kStrCliRemakeFileTool;
#endif

// The empty third field is the device step, which a file error does not have.
Failure FileFailure(std::string_view name, std::string message) {
  return Failure{ExitCode::kFileFailed, std::move(message), {}, std::string(name)};
}

// Every refusal other than kNotText gets the second text, so a new TkrRefusal value needs its own
// branch here.
std::string RefusalText(const TkrFileResult& result) {
  const TextId<1> id = result.refusal == TkrRefusal::kNotText ? TextId<1>(kStrCliRefusalNotText)
                                                                : TextId<1>(kStrCliRefusalNoSecondValue);
  return Message(id, {std::to_string(result.badLine)});
}

Failure Refused(std::string_view name, const TkrFileResult& refusal) {
  return FileFailure(name, Message(kStrCliFileRefused, {Shown(name), RefusalText(refusal), Message(kRemakeFile)}));
}

// A refusal comes first and drops the warnings, so the user sees either one error or the warnings.
// With a null stream the warnings are discarded and the load still succeeds.
Status ApplyRules(std::string_view name, const std::vector<TkrLenientLine>& lenient, const ReadingRules& rules) {
  const LenientRuling ruling = RuleOn(lenient, rules.lenient);
  if (ruling.refusal) {
    return FileFailure(name, Message(rules.refusal, {Shown(name), TextWith(MessageLanguage(), *ruling.refusal)}));
  }
  if (rules.warnings == nullptr) return std::nullopt;
  for (const TextMessage& line : ruling.warnings) {
    *rules.warnings << "tkr20: " << Message(kStrCliLenientWarning, {Shown(name), TextWith(MessageLanguage(), line)})
                    << '\n';
  }
  return std::nullopt;
}

// Copies the parser's verdict into the file loader's result type, so that Refused words both
// sources alike.
Failure RefusedContent(const TkrParseResult& parsed) {
  TkrFileResult refusal;
  refusal.status = TkrFileStatus::kRefusedContent;
  refusal.refusal = parsed.refusal;
  refusal.badLine = parsed.badLine;
  return Refused(kStandardInput, refusal);
}

Result<ConfigBlock> LoadStandardInput(std::istream& in, const ReadingRules& rules, const ConfigBlock& base) {
  Result<std::string> read = ReadStandardInput(in);
  if (auto* failure = std::get_if<Failure>(&read)) return *failure;
  const std::string& text = std::get<std::string>(read);
  // This view borrows from `read`, which must stay alive and unchanged until parsing is done.
  const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  const TkrParseResult parsed = ParseTkrFile(bytes, base);
  if (!parsed.accepted) return RefusedContent(parsed);
  if (Status failure = ApplyRules(kStandardInput, parsed.lenient, rules)) return *failure;
  return parsed.block;
}

}  // namespace

// Reads 64 KiB pieces until the stream ends or the limit is passed. Input of exactly 1 MiB fills
// 16 pieces; the loop's <= then allows a 17th read, which tells a full input (0 bytes more) from
// one that is too large.
Result<std::string> ReadStandardInput(std::istream& in) {
  std::string bytes;
  std::array<char, 64 * 1024> buffer;
  while (in && bytes.size() <= kMaxStandardInputBytes) {
    in.read(buffer.data(), buffer.size());
    bytes.append(buffer.data(), static_cast<std::size_t>(in.gcount()));
  }
  // Only bad() counts as an error: reaching the end in the middle of a piece also sets the fail
  // bit, and that is how a normal read finishes.
  if (in.bad()) return FileFailure(kStandardInput, Message(kStrCliStandardInputFailed));
  if (bytes.size() <= kMaxStandardInputBytes) return bytes;
  // Other bytes than a .tkr file's are refused as such, as a file of that name would be.
  const auto head = std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), kMaxStandardInputBytes);
  if (const TkrParseResult parsed = ParseTkrFile(head, ConfigBlock{}); !parsed.accepted) return RefusedContent(parsed);
  return FileFailure(kStandardInput,
                     Message(kStrCliStandardInputTooLarge, {std::to_string(kMaxStandardInputBytes)}));
}

Result<ConfigBlock> LoadConfigFile(std::string_view name, std::istream& in, const ReadingRules& rules,
                                   const ConfigBlock& base) {
  // `in` is used for "-" alone; for a path it is left untouched.
  if (name == kStandardInput) return LoadStandardInput(in, rules, base);
  // Loading works on a copy, which is returned only after the rules have passed, so the caller's
  // base never changes.
  ConfigBlock block = base;
  const TkrFileResult result = LoadTkrFile(PathFromUtf8(name), block);
  // Tested before the general failure, because refused content has a line number and advice on
  // remaking the file, while other errors have a system cause.
  if (result.status == TkrFileStatus::kRefusedContent) return Refused(name, result);
  if (!result.ok()) return FileFailure(name, Message(kStrCliFileCannotRead, {Shown(name), FileCauseText(result)}));
  if (Status failure = ApplyRules(name, result.lenient, rules)) return *failure;
  return block;
}

// Takes `name` as a path as it stands; the caller must deal with kStandardOutput before calling.
Status SaveConfigFile(std::string_view name, const ConfigBlock& block) {
  const TkrFileResult result = SaveTkrFile(PathFromUtf8(name), block);
  if (!result.ok()) return FileFailure(name, Message(kStrCliFileCannotWrite, {name, FileCauseText(result)}));
  return std::nullopt;
}

Status CheckStandardOutput(bool outputIsTerminal) {
  if (!outputIsTerminal) return std::nullopt;
  return Failure{ExitCode::kUsage, Message(kStrCliOutputIsTerminal)};
}

}  // namespace tkr::cli
