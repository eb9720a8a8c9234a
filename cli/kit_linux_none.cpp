// The kernel's iowarrior driver is there only on Linux.
#include "cli/kit_choice.h"

namespace tkr::cli {

Result<KitBackend> LinuxBackend(const KitOptions&) {
  return Failure{ExitCode::kNoDongle, "the kit 'linux' (the kernel's iowarrior driver) exists only on Linux; use "
                                      "--kit iowkit or --kit sim"};
}

}  // namespace tkr::cli
