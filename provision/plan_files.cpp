/*
 * Ties a plan or a single .tkr file to the files around it. A row's file is looked up beside the
 * plan both when the plan is read and when the journal is checked against it, so the two agree on
 * which file is meant. Files are compared by identity, not by the spelling of their names.
 * Refusals and warnings go back as messages for the front end to word.
 */
#include "provision/plan_files.h"

#include <algorithm>
#include <cctype>

#include "config/native_path.h"
#include "config/whole_file.h"
#include "i18n/string_ids.h"
#include "provision/journal_file.h"

namespace tkr::provision {
namespace {

// `end` is given in lower case; the text may have any.
bool EndsWith(std::string_view text, std::string_view end) {
  // A shorter text would put the start of the comparison before its first character.
  if (text.size() < end.size()) return false;
  return std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()),
                    [](char lower, char c) { return std::tolower(static_cast<unsigned char>(c)) == lower; });
}

// Far above any building's plan (a thousand locations take some 100 KB),
// far below what would exhaust memory.
constexpr std::size_t kMaxPlanBytes = 16u << 20;

// Which file of the source the journal is, in words; nullopt: none.
std::optional<TextMessage> SameFileAs(const FileIdentity& journal, const std::string& source, const Plan* plan) {
  const FilePath path = NativePathOf(source);
  if (IdentityOf(path) == journal) {
    return plan != nullptr ? MessageOf<1>(kStrJournalSamePlan, {source}) : MessageOf<1>(kStrJournalSameTkr, {source});
  }
  if (plan == nullptr) return std::nullopt;
  for (const PlanRow& row : plan->rows) {
    // A row made from setting columns alone names no file, so there is nothing to compare.
    if (row.file.empty()) continue;
    if (IdentityOf(NamedFileAt(path, row.file)) == journal) {
      return MessageOf<2>(kStrJournalSameNamed, {row.file, std::to_string(row.row)});
    }
  }
  return std::nullopt;
}

}  // namespace

bool IsPlanName(std::string_view name) { return EndsWith(name, ".csv"); }

std::string JournalNameFor(const std::string& source, const std::string& chosen) {
  if (!chosen.empty()) return chosen;
  std::string stem = source;
  // Both endings are four characters long: HOUSE.CSV and HOUSE.tkr each give HOUSE.journal.csv.
  // Any other name keeps its ending, so plan.txt gives plan.txt.journal.csv.
  if (EndsWith(stem, ".csv") || EndsWith(stem, ".tkr")) stem.resize(stem.size() - 4);
  return stem + ".journal.csv";
}

FilePath NamedFileAt(const FilePath& plan, const std::string& file) { return PathBeside(plan, NativePathOf(file)); }

PlanFile ReadPlanAt(const FilePath& path, const NativeTkrLoader& load) {
  PlanFile read;
  std::string bytes;
  // An error here is the file's own and leaves the plan empty; faults in the rows arrive in
  // read.plan.errors, with read.error unset.
  if ((read.error = ReadWholeFile(path, kMaxPlanBytes, bytes))) return read;
  read.plan = ReadPlan(bytes, [&path, &load](const std::string& file, ConfigBlock& block) {
    return load(NamedFileAt(path, file), block);
  });
  return read;
}


std::optional<TextMessage> JournalClash(const std::string& journal, const std::string& source, const Plan* plan,
                                        UiLanguage language) {
  const std::optional<TextMessage> same = SameFileAs(IdentityOf(NativePathOf(journal)), source, plan);
  if (!same) return std::nullopt;
  // The inner message is turned into text first, as the outer one takes it as a string argument.
  return MessageOf<2>(kStrJournalSameFile, {journal, TextWith(language, *same)});
}

std::optional<TextMessage> JournalHeld(const std::string& journal, const FileError& error, long holder) {
  if (error.cause != FileCause::kInUse) return std::nullopt;
  if (holder > 0) return MessageOf<2>(kStrJournalInUseBy, {journal, std::to_string(holder)});
  return MessageOf<1>(kStrJournalInUse, {journal});
}

JournalCheck CheckJournal(const std::string& name, const JournalText& text) {
  JournalCheck check;
  // A foreign file gets the refusal alone, quoting its first line; warnings about its lines would
  // mean nothing.
  if (text.foreign) {
    check.refusal = MessageOf<2>(kStrJournalForeign, {name, text.firstLine});
    return check;
  }
  for (std::size_t line : text.damagedLines) {
    check.warnings.push_back(MessageOf<2>(kStrJournalLineDamaged, {name, std::to_string(line)}));
  }
  if (text.tornLastLine) check.warnings.push_back(MessageOf<1>(kStrJournalTorn, {name}));
  return check;
}

}  // namespace tkr::provision
