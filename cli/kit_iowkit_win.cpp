// The vendor's iowkit.dll, through the window program's own loader: from the
// executable's folder or the system folder only.
#include "cli/kit_choice.h"
#include "cli/messages.h"
#include "device/kit_loader.h"
#include "i18n/string_ids.h"

namespace tkr::cli {

Result<KitBackend> IowkitBackend() {
  KitBackend backend;
  backend.functions = LoadedKit();
  backend.openFailure = [] {
    if (!KitLibraryLoaded()) {
      return Failure{ExitCode::kNoDongle, Message(kStrCliNoIowkit)};
    }
    return Failure{ExitCode::kNoDongle, Message(kStrCliNoIowarrior)};
  };
  return backend;
}

}  // namespace tkr::cli
