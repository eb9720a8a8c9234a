// POSIX standard input: read(2) on descriptor 0, its errno kept.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "cli/standard_input.h"

namespace tkr::cli {

std::size_t ReadStandardInput(char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t count = ::read(STDIN_FILENO, buffer, size);
    if (count >= 0) return static_cast<std::size_t>(count);
    if (errno != EINTR) throw std::system_error(errno, std::generic_category());
  }
}

void HoldClosedStandardDescriptors() {
  for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free number is this one, the ones below being open.
    const int held = ::open("/dev/null", (descriptor == STDIN_FILENO ? O_WRONLY : O_RDONLY) | O_CLOEXEC);
    if (held >= 0 && held != descriptor) ::close(held);
  }
}

}  // namespace tkr::cli
