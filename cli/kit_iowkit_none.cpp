// The vendor's kit exists only on Windows.
#include "cli/kit_choice.h"
#include "cli/messages.h"
#include "i18n/string_ids.h"

namespace tkr::cli {

Result<KitBackend> IowkitBackend() { return Failure{ExitCode::kNoDongle, Message(kStrCliIowkitOnlyWindows)}; }

}  // namespace tkr::cli
