// The files around a plan: a plan told from a .tkr file by its name, the
// .tkr files a row names (relative to the plan's folder), the journal beside
// it, and what a journal may not be: the plan, the file or a file the plan
// names (appending would damage it), or a file that is no journal.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/file_cause.h"
#include "config/file_path.h"
#include "i18n/text_id.h"
#include "provision/journal.h"
#include "provision/plan.h"

namespace tkr::provision {

// True for a name that ends in .csv (any letter case): a plan, not a .tkr file.
bool IsPlanName(std::string_view name);

// PLAN.journal.csv beside PLAN.csv (FILE.journal.csv beside FILE.tkr), or `chosen`.
std::string JournalNameFor(const std::string& source, const std::string& chosen);

// The file a row names (UTF-8, as the plan holds it), relative to the plan's folder.
std::filesystem::path NamedFilePath(const std::filesystem::path& plan, const std::string& file);
// The same without std::filesystem, for a program that carries none of it.
FilePath NamedFileAt(const FilePath& plan, const std::string& file);

// Reads the .tkr file at `path` (a row's file, found from the plan's folder)
// over the zero block: an empty string on success, else why not, worded by
// the front end, which knows its reading rules.
using NamedTkrLoader = std::function<std::string(const std::filesystem::path& path, ConfigBlock& block)>;

// A plan file as read: the plan, errors and all, or why the file itself
// could not be read (then `plan` is empty).
struct PlanFile {
  Plan plan;
  FileError error;
};

PlanFile ReadPlanFile(const std::filesystem::path& path, const NamedTkrLoader& load);

// The same without std::filesystem.
using NativeTkrLoader = std::function<std::string(const FilePath& path, ConfigBlock& block)>;
PlanFile ReadPlanAt(const FilePath& path, const NativeTkrLoader& load);

// The refusal of a journal that is the source itself (`plan` null for a
// .tkr file) or a file the plan names, also through a link; the file it is,
// an argument of its own, is worded in `language`. Nullopt when it is none.
std::optional<TextMessage> JournalClash(const std::string& journal, const std::string& source, const Plan* plan,
                                        UiLanguage language);

// The refusal of a journal that Journal::OpenForRun found held by another
// run (`holder`: its process where known, else 0); nullopt for any other
// error, which the front end words with its cause.
std::optional<TextMessage> JournalHeld(const std::string& journal, const FileError& error, long holder);

// A journal as read: refused when it is no journal, else a warning for
// each damaged line and for a torn last line.
struct JournalCheck {
  std::optional<TextMessage> refusal;
  std::vector<TextMessage> warnings;
};

JournalCheck CheckJournal(const std::string& name, const JournalText& text);

}  // namespace tkr::provision
