// The vendor's kit exists only on Windows.
#include "cli/kit_choice.h"

namespace tkr::cli {

Result<KitBackend> IowkitBackend() {
  return Failure{ExitCode::kNoDongle, "the kit 'iowkit' (iowkit.dll) exists only on Windows; use --kit linux or --kit sim"};
}

}  // namespace tkr::cli
