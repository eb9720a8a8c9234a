/*
 * Gathers the results of a hardware check and puts them into a language only at the end. Checks
 * are appended through Ok, Warn and Fail, each holding its line as a tree of Words; Word walks
 * such a tree later with a Wording, so one Diagnosis can be worded in several languages. The order
 * of appending matters, since First and FirstFailure search from the front.
 */
#include "device/diagnosis.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "i18n/format_text.h"
#include "i18n/string_ids.h"

namespace tkr {

Words Said(unsigned text, std::vector<Words> args) {
  Words words;
  words.kind = Words::Kind::kText;
  words.text = text;
  words.args = std::move(args);
  return words;
}

Words Joined(std::vector<Words> parts) {
  Words words;
  words.kind = Words::Kind::kJoined;
  words.args = std::move(parts);
  return words;
}

Words Milliseconds(std::int64_t micros) {
  Words words;
  words.kind = Words::Kind::kMilliseconds;
  words.micros = micros;
  return words;
}

Words WordsOf(const Problem& problem) {
  // Text number 0 means the problem has no text of its own; its first argument is then the
  // finished message, and without arguments the line stays empty.
  if (problem.text != 0) return Said(problem.text, {problem.args.begin(), problem.args.end()});
  return problem.args.empty() ? Words() : Words(problem.args.front());
}

std::string Word(const Words& words, const Wording& wording) {
  switch (words.kind) {
    case Words::Kind::kText: {
      std::vector<std::string> args;
      for (const Words& arg : words.args) args.push_back(Word(arg, wording));
      return FormatText(wording.text(words.text), args);
    }
    case Words::Kind::kJoined: {
      std::string joined;
      // The separator depends on the text so far, not on the part's position: "", "a", "b" give
      // "a; b".
      for (const Words& part : words.args) joined += (joined.empty() ? "" : "; ") + Word(part, wording);
      return joined;
    }
    case Words::Kind::kMilliseconds: {
      char text[32];
      std::snprintf(text, sizeof text, "%.3f", static_cast<double>(words.micros) / 1000.0);
      std::string milliseconds = text;
      // 1234 microseconds come out as "1.234", and as "1,234" with the German separator.
      std::replace(milliseconds.begin(), milliseconds.end(), '.', wording.decimalSeparator);
      return milliseconds;
    }
    default: return words.literal;
  }
}

Wording WordingOf(UiLanguage language) {
  return {[language](unsigned text) { return TextOf(language, text); }, language == UiLanguage::German ? ',' : '.'};
}

// The reference points into the vector, so it holds only until the next check is added, which may
// move the elements; fill in devices or block at once.
Check& Diagnosis::Add(std::string name, CheckStatus status, ProblemKind kind, Words line, std::vector<Fact> facts) {
  Check& check = checks_.emplace_back();
  check.name = std::move(name);
  check.status = status;
  check.kind = kind;
  check.line = std::move(line);
  check.facts = std::move(facts);
  return check;
}

Check& Diagnosis::Ok(std::string name, Words line, std::vector<Fact> facts) {
  // The kind is a mere filler here: FirstFailure reads it only from checks with status kFailure.
  return Add(std::move(name), CheckStatus::kOk, ProblemKind::kDeviceFailed, std::move(line), std::move(facts));
}

Check& Diagnosis::Warn(std::string name, Words line, std::vector<Fact> facts) {
  return Add(std::move(name), CheckStatus::kWarning, ProblemKind::kDeviceFailed, std::move(line), std::move(facts));
}

Check& Diagnosis::Fail(std::string name, ProblemKind kind, Words line, std::vector<Fact> facts) {
  return Add(std::move(name), CheckStatus::kFailure, kind, std::move(line), std::move(facts));
}

std::optional<ProblemKind> Diagnosis::FirstFailure() const {
  const Check* failed = First(CheckStatus::kFailure);
  if (failed == nullptr) return std::nullopt;
  return failed->kind;
}

const Check* Diagnosis::First(CheckStatus status) const {
  const auto found =
      std::find_if(checks_.begin(), checks_.end(), [status](const Check& check) { return check.status == status; });
  return found == checks_.end() ? nullptr : &*found;
}

// `checks` must hold a function, as calling an empty one throws; Diagnose tests for that before it
// comes here.
bool PlatformDiagnosis(Diagnosis& diagnosis, const PlatformCheck& checks) {
  if (checks(diagnosis)) return true;
  diagnosis.Warn("kit", Said(kStrDoctorSkipped));
  return false;
}

void TimingCheck(Diagnosis& diagnosis, std::vector<std::int64_t> micros) {
  if (micros.empty()) return;
  std::sort(micros.begin(), micros.end());
  const std::size_t middle = micros.size() / 2;
  // Needs the sorted order. 100, 200, 300, 500 have middle 2 and give (200 + 300) / 2 = 250; an
  // odd count takes the middle value itself.
  const std::int64_t median = micros.size() % 2 == 1 ? micros[middle] : (micros[middle - 1] + micros[middle]) / 2;
  diagnosis.Ok("timing",
               Said(kStrDoctorTiming, {std::to_string(micros.size()), Milliseconds(micros.front()),
                                       Milliseconds(median), Milliseconds(micros.back())}),
               {{"transactions", micros.size()},
                {"minMicros", micros.front()},
                {"medianMicros", median},
                {"maxMicros", micros.back()}});
}

}  // namespace tkr
