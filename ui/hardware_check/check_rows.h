// The hardware check as the window lists it: one row per check, in the
// order the checks ran, with its status, the check's name, what was found
// and, on anything but ok, what to do; below the bus scan a row per device,
// below a configuration read a row per key side in use. Plain data, so
// the rules are tested without a window.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "device/diagnosis.h"

namespace tkr {

struct CheckRow {
  std::optional<CheckStatus> status;  // none: a line of what a check found
  std::string check;
  std::string found;
  std::string toDo;
};

// How the rows are worded: the core's texts and the window's own (both UTF-8).
struct RowWording {
  Wording core;
  std::function<std::string(unsigned text)> window;
  UiLanguage language = UiLanguage::English;
};

// A line that says what was found and what to do: its advice follows the
// last "; ". An ok line is all finding.
void SplitAdvice(const std::string& line, CheckStatus status, std::string& found, std::string& toDo);

std::vector<CheckRow> RowsOf(const Diagnosis& diagnosis, const RowWording& wording);

// What a configuration read found: the rocker count, then per key side in
// use its caption and its fields in one line.
std::vector<CheckRow> BlockRows(const ConfigBlock& block, const RowWording& wording);

// The whole result as tkr20 doctor prints it.
std::string CopiedText(const Diagnosis& diagnosis, const RowWording& wording);

// The verdict line: all passed, the first warning, or the first failure.
std::string Verdict(const Diagnosis& diagnosis, const RowWording& wording);

}  // namespace tkr
