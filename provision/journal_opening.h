// The journal as a command or a window takes it: for a run that writes
// switches (checked and locked before the dongle is opened) or read only (to
// show a plan's states). The checks and their order live here, so every
// front end refuses the same journals.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/file_cause.h"
#include "i18n/text_id.h"
#include "provision/journal.h"
#include "provision/plan.h"

namespace tkr::provision {

// Refused (`journal` null) with the core's words (`refusal`), or because
// the file could not be opened or read (`error`, for the front end to word
// with its cause); else ready, with a warning for each line it ignores.
struct OpenedJournal {
  std::unique_ptr<Journal> journal;
  std::optional<TextMessage> refusal;
  FileError error;
  std::vector<TextMessage> warnings;
};

// Refused when it is the source or a file the plan names (before anything is
// opened or created: appending would damage that file), when another run
// holds it, when it cannot be written, or when it is no journal; else locked
// for the run. `plan` is null for a .tkr source; `language` words the file a
// clash names.
OpenedJournal OpenJournalForRun(const std::string& name, const std::string& source, const Plan* plan,
                                UiLanguage language);

// Read without writing; a missing file is an empty journal.
OpenedJournal ReadJournal(const std::string& name);

}  // namespace tkr::provision
