// The kernel's iowarrior driver is there only on Linux.
#include "cli/kit_choice.h"
#include "cli/messages.h"
#include "i18n/string_ids.h"

namespace tkr::cli {

Result<KitBackend> LinuxBackend(const KitOptions&) {
  return Failure{ExitCode::kNoDongle, Message(kStrCliLinuxOnlyLinux)};
}

}  // namespace tkr::cli
