// The vendor's iowkit.dll, through the window program's own loader: from the
// executable's folder or the system folder only.
#include "cli/kit_choice.h"
#include "device/kit_loader.h"

namespace tkr::cli {

Result<KitBackend> IowkitBackend() {
  KitBackend backend;
  backend.functions = LoadedKit();
  backend.openFailure = [] {
    if (!KitLibraryLoaded()) {
      return Failure{ExitCode::kNoDongle,
                     "iowkit.dll was not found beside tkr20.exe or in the system folder, or it is incomplete; "
                     "install the IO-Warrior kit's iowkit.dll beside tkr20.exe"};
    }
    return Failure{ExitCode::kNoDongle, "no IO-Warrior dongle found; plug the USB dongle in and run the command again"};
  };
  return backend;
}

}  // namespace tkr::cli
