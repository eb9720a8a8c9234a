/*
 * Takes a journal's name to a ready journal, a worded refusal or an error. The run path compares
 * the name with the source and the plan first, then opens and locks, then checks the text; the
 * reading path shares just that last check. The journal stays in a local unique_ptr until it has
 * passed, so an early return destroys it.
 */
#include "provision/journal_opening.h"

#include "config/native_path.h"
#include "provision/plan_files.h"

namespace tkr::provision {
namespace {

OpenedJournal Refused(TextMessage refusal) {
  OpenedJournal opened;
  opened.refusal = std::move(refusal);
  return opened;
}

// The journal as read: refused when it is no journal.
OpenedJournal Checked(const std::string& name, std::unique_ptr<Journal> journal) {
  JournalCheck check = CheckJournal(name, journal->Text());
  if (check.refusal) return Refused(std::move(*check.refusal));
  OpenedJournal opened;
  opened.journal = std::move(journal);
  opened.warnings = std::move(check.warnings);
  return opened;
}

}  // namespace

OpenedJournal OpenJournalForRun(const std::string& name, const std::string& source, const Plan* plan,
                                UiLanguage language) {
  if (std::optional<TextMessage> clash = JournalClash(name, source, plan, language)) return Refused(*clash);
  auto journal = std::make_unique<Journal>(NativePathOf(name));
  long holder = 0;
  if (const FileError error = journal->OpenForRun(holder)) {
    // A journal held by another run is worded here as a refusal. JournalHeld gives nothing for
    // other failures, and those go out in `error` with `refusal` left empty.
    if (std::optional<TextMessage> held = JournalHeld(name, error, holder)) return Refused(*held);
    OpenedJournal opened;
    opened.error = error;
    return opened;
  }
  return Checked(name, std::move(journal));
}

OpenedJournal ReadJournal(const std::string& name) {
  auto journal = std::make_unique<Journal>(NativePathOf(name));
  if (const FileError error = journal->Load()) {
    OpenedJournal opened;
    opened.error = error;
    return opened;
  }
  return Checked(name, std::move(journal));
}

}  // namespace tkr::provision
