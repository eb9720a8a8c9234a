/*
 * Turns set-up text into a Setup. The text is cut into statements and each statement into words;
 * the first word selects the parser that sets a field or appends a switch, fault or plug event.
 * The first unusable statement ends the work with its number and a message, but what earlier
 * statements set stays in the Setup, so a caller should discard it on failure. The environment
 * entry point picks the starting Setup, applies the file and then the text, and lets two variables
 * override the paths.
 */
#include "sim/setup_text.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "i18n/string_ids.h"
#include "i18n/text_id.h"
#include "sim/host_path.h"

namespace tkr::sim {
namespace {

// The words are views into line and live only as long as its text. A carriage return counts as a
// blank, so lines ending in CR LF parse like others.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t pos = 0;
  while (true) {
    pos = line.find_first_not_of(" \t\r", pos);
    if (pos == std::string_view::npos) return words;
    const std::size_t end = std::min(line.find_first_of(" \t\r", pos), line.size());
    words.push_back(line.substr(pos, end - pos));
    pos = end;
  }
}

// The rest of the line after the first word, trimmed: a path may hold spaces.
std::string_view Rest(std::string_view line, std::string_view firstWord) {
  std::string_view rest = line.substr(line.find(firstWord) + firstWord.size());
  const std::size_t begin = rest.find_first_not_of(" \t");
  if (begin == std::string_view::npos) return {};
  rest = rest.substr(begin);
  return rest.substr(0, rest.find_last_not_of(" \t\r") + 1);
}

// from_chars takes no 0x prefix, so it is removed first; a bare "0x" stays decimal and fails at
// the x, and "010" is ten. The word must be used up, which refuses "12a". A false result may still
// have changed value, for instance with a number above max.
bool ParseNumber(std::string_view word, std::uint32_t max, std::uint32_t& value) {
  int base = 10;
  if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
    word.remove_prefix(2);
    base = 16;
  }
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value, base);
  return ec == std::errc() && end == word.data() + word.size() && value <= max;
}

bool ParseByte(std::string_view word, std::uint8_t& value) {
  std::uint32_t number = 0;
  if (!ParseNumber(word, 0xFF, number)) return false;
  value = static_cast<std::uint8_t>(number);
  return true;
}

// "<address> [type <n>] [memory <hex>]" from words[first] on.
bool ParseSwitchWords(const std::vector<std::string_view>& words, std::size_t first, SwitchSetup& device,
                      TextMessage& error) {
  device = SwitchSetup{0, kDefaultSwitchType, DefaultMemory()};
  if (words.size() <= first || !ParseByte(words[first], device.address) || device.address == 0 ||
      device.address % 2 != 0) {
    error = MessageOf(kStrSimNeedsAddress);
    return false;
  }
  // Options come in pairs: i stands on a name, i + 1 on its value. A name at the end is reported
  // as lacking a value even if it is unknown. Of a repeated option the last one holds.
  for (std::size_t i = first + 1; i < words.size(); i += 2) {
    if (i + 1 >= words.size()) {
      error = MessageOf(kStrSimNeedsValue, {words[i]});
      return false;
    }
    if (words[i] == "type") {
      if (!ParseByte(words[i + 1], device.type)) {
        error = MessageOf(kStrSimBadType);
        return false;
      }
    } else if (words[i] == "memory") {
      if (!ParseBlockHex(words[i + 1], device.memory)) {
        error = MessageOf(kStrSimBadMemory);
        return false;
      }
    } else {
      error = MessageOf(kStrSimUnknownWord, {words[i]});
      return false;
    }
  }
  return true;
}

bool ParseSwitch(const std::vector<std::string_view>& words, Setup& setup, TextMessage& error) {
  SwitchSetup device;
  if (!ParseSwitchWords(words, 1, device, error)) return false;
  // This covers switches from earlier texts too, so TKR_SIM_SETUP cannot list an address that the
  // TKR_SIM_CONFIG file has used.
  for (const SwitchSetup& other : setup.switches) {
    if (other.address == device.address) {
      error = MessageOf(kStrSimTwoAtOneAddress);
      return false;
    }
  }
  setup.switches.push_back(device);
  return true;
}

// "<operation> <occurrence from 1>" at words[first], words[first + 1].
bool ParseOccurrence(const std::vector<std::string_view>& words, std::size_t first, Operation& operation,
                     int& occurrence) {
  bool known = false;
  for (std::size_t i = 0; words.size() > first && i < kOperationNames.size(); ++i) {
    if (words[first] == kOperationNames[i]) {
      // The position in kOperationNames becomes the enum value, so both lists must keep the same
      // order.
      operation = static_cast<Operation>(i);
      known = true;
    }
  }
  std::uint32_t number = 0;
  if (!known || words.size() <= first + 1 || !ParseNumber(words[first + 1], 1'000'000, number) || number == 0) {
    return false;
  }
  occurrence = static_cast<int>(number);
  return true;
}

bool ParseFault(const std::vector<std::string_view>& words, Setup& setup, TextMessage& error) {
  Fault fault;
  if (!ParseOccurrence(words, 1, fault.operation, fault.occurrence) || words.size() < 4) {
    error = MessageOf(kStrSimFaultSyntax);
    return false;
  }
  // In "fault probe 3 status 0x81" the kind is words[3]. The exact word counts make a trailing
  // word an error. Two faults for one occurrence are both stored, and FindFault returns the one
  // listed first.
  if (words[3] == "short-write" && words.size() == 4) {
    fault.kind = FaultKind::kShortWrite;
  } else if (words[3] == "short-read" && words.size() == 4) {
    fault.kind = FaultKind::kShortRead;
  } else if (words[3] == "status" && words.size() == 5 && ParseByte(words[4], fault.status)) {
    fault.kind = FaultKind::kStatus;
  } else {
    error = MessageOf(kStrSimFaultKind);
    return false;
  }
  setup.faults.push_back(fault);
  return true;
}

// at <operation> <n> plug|unplug <address> ...
// after <operation> <n> probes <k> plug|unplug <address> ...
bool ParsePlugEvent(const std::vector<std::string_view>& words, Setup& setup, TextMessage& error) {
  PlugEvent event;
  // The index of plug or unplug: 3 in "at probe 2 plug 0x40", 5 in "after mode 1 probes 3 unplug
  // 0x40".
  std::size_t next = 3;
  bool understood = ParseOccurrence(words, 1, event.operation, event.occurrence);
  if (understood && words[0] == "after") {
    std::uint32_t probes = 0;
    // Zero probes is refused because probesAfter 0 already means just before the request itself,
    // the "at" form.
    understood = words.size() > 4 && words[3] == "probes" && ParseNumber(words[4], 1'000'000, probes) && probes > 0;
    event.probesAfter = static_cast<int>(probes);
    next = 5;
  }
  if (!understood || words.size() <= next || (words[next] != "plug" && words[next] != "unplug")) {
    error = words[0] == "after" ? MessageOf(kStrSimAfterSyntax) : MessageOf(kStrSimAtSyntax);
    return false;
  }
  event.plug = words[next] == "plug";
  if (!ParseSwitchWords(words, next + 1, event.device, error)) return false;
  // An unplug goes through the parser that also accepts type and memory; this count refuses them.
  if (!event.plug && words.size() != next + 2) {
    error = MessageOf(kStrSimUnplugOnlyAddress);
    return false;
  }
  setup.plugEvents.push_back(event);
  return true;
}

bool ApplyStatement(std::string_view line, Setup& setup, TextMessage& error) {
  const std::vector<std::string_view> words = Words(line);
  if (words.empty()) return true;
  const std::string_view keyword = words[0];
  // The product branch has an empty body because ParseNumber stores the ID inside the condition.
  // Keywords with a wrong word count or value fall through to the last else, which reports the
  // whole line.
  if (keyword == "dongle" && words.size() == 2 && (words[1] == "present" || words[1] == "absent")) {
    setup.dongleAttached = words[1] == "present";
  } else if (keyword == "product" && words.size() == 2 && ParseNumber(words[1], 0xFFFF, setup.productId)) {
  } else if (keyword == "switch") {
    return ParseSwitch(words, setup, error);
  } else if (keyword == "fault") {
    return ParseFault(words, setup, error);
  } else if (keyword == "at" || keyword == "after") {
    return ParsePlugEvent(words, setup, error);
  } else if (keyword == "memory-file" && words.size() >= 2) {
    setup.memoryFile = Rest(line, keyword);
  } else if (keyword == "log" && words.size() >= 2) {
    setup.logFile = Rest(line, keyword);
  } else {
    error = MessageOf(kStrSimCannotUse, {line});
    return false;
  }
  return true;
}

// An empty variable counts as unset, so an empty TKR_SIM_SETUP alone still leads to the default
// switch.
const char* Environment(const char* name) {
  const char* value = std::getenv(name);
  return (value != nullptr && *value != '\0') ? value : nullptr;
}

}  // namespace

bool ParseBlockHex(std::string_view hex, DeviceBlock& block) {
  if (hex.size() != 2 * kBlockSize) return false;
  DeviceBlock parsed{};
  for (std::size_t i = 0; i < kBlockSize; ++i) {
    // Both digits must be used: "4g" yields 4 but stops one character early, and is refused.
    const auto [end, ec] = std::from_chars(hex.data() + 2 * i, hex.data() + 2 * i + 2, parsed[i], 16);
    if (ec != std::errc() || end != hex.data() + 2 * i + 2) return false;
  }
  block = parsed;
  return true;
}

bool ApplySetupText(std::string_view text, Setup& setup, SetupError& error) {
  int lineNumber = 0;
  while (!text.empty()) {
    // Statements are separated before comments are cut, so a ';' ends a comment too: in "log a #
    // old; product 5" the product statement is applied. Empty statements are counted, which makes
    // b number 3 in "a;;b".
    const std::size_t end = std::min(text.find_first_of("\n;"), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    ++lineNumber;
    line = line.substr(0, line.find('#'));
    if (!ApplyStatement(line, setup, error.what)) {
      error.statement = lineNumber;
      return false;
    }
  }
  return true;
}

bool SetupFromEnvironment(Setup& setup, SetupError& error) {
  const char* file = Environment("TKR_SIM_CONFIG");
  const char* text = Environment("TKR_SIM_SETUP");
  // A text holding just a log statement therefore runs with no switch, while TKR_SIM_LOG alone
  // keeps the default one.
  setup = (file != nullptr || text != nullptr) ? Setup{} : DefaultSetup();
  if (file != nullptr) {
    std::ifstream in(HostPath(file), std::ios::binary);
    if (!in.is_open()) {
      error = {0, MessageOf(kStrSimFileUnreadable, {file})};
      return false;
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (!ApplySetupText(content.str(), setup, error)) return false;
  }
  if (text != nullptr && !ApplySetupText(text, setup, error)) return false;
  // Coming last, these win over memory-file and log statements. The value is taken whole, so
  // unlike a path in a statement it may hold '#' or ';'.
  if (const char* memory = Environment("TKR_SIM_MEMORY_FILE")) setup.memoryFile = memory;
  if (const char* log = Environment("TKR_SIM_LOG")) setup.logFile = log;
  return true;
}

std::string SetupErrorText(const SetupError& error, UiLanguage language) {
  const std::string what = TextWith(language, error.what);
  if (error.statement == 0) return what;
  return TextWith(language, kStrSimAtStatement, {std::to_string(error.statement), what});
}

// The SetupError argument selects the other overload, so this does not call itself; error is
// written only on failure.
bool ApplySetupText(std::string_view text, Setup& setup, std::string& error) {
  SetupError problem;
  if (ApplySetupText(text, setup, problem)) return true;
  error = SetupErrorText(problem, UiLanguage::English);
  return false;
}

bool SetupFromEnvironment(Setup& setup, std::string& error) {
  SetupError problem;
  if (SetupFromEnvironment(setup, problem)) return true;
  error = SetupErrorText(problem, UiLanguage::English);
  return false;
}

}  // namespace tkr::sim
