// The hardware check as data: each check says ok, warning or failure with a
// line for a person (what was found, or what to do on anything but ok) that
// the front end words in its own language, and language-free facts. The
// console tool prints them as `tkr20 doctor`; a window can list them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "block/config_block.h"
#include "block/problem.h"
#include "i18n/text_table.h"

namespace tkr {

// A line still to be worded: a text with its arguments (each worded in
// turn), a string as it is, parts joined by "; ", or a time in milliseconds
// written as the language writes decimals.
struct Words {
  enum class Kind { kLiteral, kText, kJoined, kMilliseconds };

  Words() = default;
  Words(std::string text) : literal(std::move(text)) {}  // NOLINT: a string is said as it is
  Words(const char* text) : literal(text) {}             // NOLINT: so is a literal

  Kind kind = Kind::kLiteral;
  std::string literal;
  unsigned text = 0;
  std::vector<Words> args;  // of a text; the parts joined
  std::int64_t micros = 0;
};

Words Said(unsigned text, std::vector<Words> args = {});
Words Joined(std::vector<Words> parts);
Words Milliseconds(std::int64_t micros);
// A problem's text with its arguments, or the message it carries worded.
Words WordsOf(const Problem& problem);

// How a front end words: its text of a number, and its decimal separator.
struct Wording {
  std::function<std::string_view(unsigned text)> text;
  char decimalSeparator = '.';
};

std::string Word(const Words& words, const Wording& wording);

// The texts of `language` from the program's table, its decimals as that
// language writes them: how the console and the window word alike.
Wording WordingOf(UiLanguage language);

// One fact of a check, for a front end that lists them (tkr20's --json).
struct Fact {
  using Value = std::variant<std::monostate, bool, std::int64_t, std::string, std::vector<std::string>,
                             std::vector<std::int64_t>>;

  Fact(std::string name, std::nullptr_t) : key(std::move(name)) {}
  Fact(std::string name, bool flag) : key(std::move(name)), value(flag) {}
  Fact(std::string name, const char* text) : key(std::move(name)), value(std::string(text)) {}
  Fact(std::string name, std::string text) : key(std::move(name)), value(std::move(text)) {}
  Fact(std::string name, std::vector<std::string> texts) : key(std::move(name)), value(std::move(texts)) {}
  template <typename Number, typename = std::enable_if_t<std::is_integral_v<Number> && !std::is_same_v<Number, bool>>>
  Fact(std::string name, Number number) : key(std::move(name)), value(static_cast<std::int64_t>(number)) {}
  template <typename Number, typename = std::enable_if_t<std::is_integral_v<Number> && !std::is_same_v<Number, bool>>>
  Fact(std::string name, const std::vector<Number>& numbers)
      : key(std::move(name)), value(std::vector<std::int64_t>(numbers.begin(), numbers.end())) {}

  std::string key;
  Value value;  // monostate: known to be absent
};

enum class CheckStatus { kOk, kWarning, kFailure };

// A device that answered a probe of the bus.
struct BusDevice {
  std::uint8_t address = 0;
  std::optional<int> type;  // none: it did not give its type
  std::string typeFailure;  // why, then, worded by the link
};

struct Check {
  std::string name;  // language-free: "driver", "usb", "node", "access", ...
  CheckStatus status = CheckStatus::kOk;
  ProblemKind kind = ProblemKind::kDeviceFailed;  // of a failure
  Words line;
  std::vector<Fact> facts;
  // What the check found, for a front end to show: the bus (a scan's), a
  // switch's configuration (a block read's).
  std::optional<std::vector<BusDevice>> devices;
  std::optional<ConfigBlock> block;
};

// The checks in the order they ran.
class Diagnosis {
 public:
  Check& Ok(std::string name, Words line, std::vector<Fact> facts = {});
  Check& Warn(std::string name, Words line, std::vector<Fact> facts = {});
  Check& Fail(std::string name, ProblemKind kind, Words line, std::vector<Fact> facts = {});

  const std::vector<Check>& Checks() const { return checks_; }
  // The kind of the first failing check; none when none failed.
  std::optional<ProblemKind> FirstFailure() const;
  // The first check of `status`; null when there is none.
  const Check* First(CheckStatus status) const;

 private:
  Check& Add(std::string name, CheckStatus status, ProblemKind kind, Words line, std::vector<Fact> facts);

  std::vector<Check> checks_;
};

// The checks of this platform that need no kit: the library on Windows; the
// driver, the dongles in sysfs, their nodes and access on Linux. False when
// the checks through the kit cannot succeed (nothing to open).
bool PlatformChecks(Diagnosis& diagnosis);

// The checks a kit of the platform's own needs before it opens (by default
// PlatformChecks): false when they leave nothing to open.
using PlatformCheck = std::function<bool(Diagnosis& diagnosis)>;

// `checks` first; when they leave nothing to open, a warning that the checks
// through the kit were left out, and false.
bool PlatformDiagnosis(Diagnosis& diagnosis, const PlatformCheck& checks = PlatformChecks);

// Once the platform's own kit opened a dongle: how many dongles that kit
// sees, and their product IDs (Windows; on Linux the USB checks listed each).
void AttachedDonglesCheck(Diagnosis& diagnosis);

// How long the transactions took (microseconds each): their number, the
// shortest, the median and the longest. Nothing when there were none.
void TimingCheck(Diagnosis& diagnosis, std::vector<std::int64_t> micros);

}  // namespace tkr
