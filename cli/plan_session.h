// A plan and its journal as the commands open them: the plan read whole (a
// plan with any error is refused before the dongle is touched), the .tkr
// files it names read relative to its folder, the journal beside it or where
// --journal says, with a warning for every line it ignores.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/config_source.h"
#include "cli/tool.h"
#include "provision/journal.h"
#include "provision/journal_opening.h"
#include "provision/plan_files.h"
#include "provision/plan.h"

namespace tkr::cli {

// The plan as read, errors and all; a failure only when it cannot be read.
// The .tkr files it names are read by `rules`: a file refused is an error
// of its row, in its column.
Result<provision::Plan> ReadPlanFile(const std::string& name, const ReadingRules& rules);

// A plan error's message in the tool's language.
std::string PlanErrorText(const provision::PlanError& error);

// Every error of a plan as one message line each (kFileFailed).
Failure PlanRefused(const std::string& name, const provision::Plan& plan);

// The plan, refused whole when any row is in error.
Result<provision::Plan> LoadPlan(const std::string& name, const ReadingRules& rules);

// How a command that writes a plan's or a file's block reads the .tkr files:
// as write does, refused when they can only be read leniently, unless --lenient.
ReadingRules WritingRules(Tool& tool, bool lenient);

// The journal, read only; its warnings go to the tool's messages in the
// user's language. A file that is no journal is refused.
Result<std::unique_ptr<provision::Journal>> LoadJournal(Tool& tool, const std::string& name);

// A journal as the core opened it: its refusal as a failure (`cannot`: the
// text for a file that could not be opened or read, %s name, %s cause), else
// its damaged and torn lines said once each, as warnings.
Result<std::unique_ptr<provision::Journal>> JournalTaken(Tool& tool, const std::string& name,
                                                         provision::OpenedJournal opened, TextId<2> cannot);

// The configuration in the set syntax, one line: "rockers=2; 1A mode=dim-2-button address=all; ...".
std::string ConfigurationSummary(const ConfigBlock& block);

// The word for a location's state, in the user's language.
std::string StateText(UiLanguage language, provision::LocationState state);

// The dongle's serial number where the kit can tell it, for the journal.
std::string DongleSerial(const KitBackend& backend, const KitOptions& options);

}  // namespace tkr::cli
