// POSIX standard input: read(2) on descriptor 0, its errno kept.
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <streambuf>
#include <system_error>

#include "cli/standard_input.h"

namespace tkr::cli {
namespace {

class DescriptorBuffer : public std::streambuf {
 protected:
  int_type underflow() override {
    for (;;) {
      const ssize_t count = ::read(STDIN_FILENO, buffer_.data(), buffer_.size());
      if (count < 0 && errno == EINTR) continue;
      // istream turns the exception into badbit.
      if (count < 0) throw std::system_error(errno, std::generic_category());
      if (count == 0) return traits_type::eof();
      setg(buffer_.data(), buffer_.data(), buffer_.data() + count);
      return traits_type::to_int_type(*gptr());
    }
  }

 private:
  std::array<char, 64 * 1024> buffer_{};
};

class StandardInput : public std::istream {
 public:
  StandardInput() : std::istream(&buffer_) {}

 private:
  DescriptorBuffer buffer_;
};

}  // namespace

std::unique_ptr<std::istream> OpenStandardInput() { return std::make_unique<StandardInput>(); }

void HoldClosedStandardDescriptors() {
  for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free number is this one, the ones below being open.
    const int held = ::open("/dev/null", (descriptor == STDIN_FILENO ? O_WRONLY : O_RDONLY) | O_CLOEXEC);
    if (held >= 0 && held != descriptor) ::close(held);
  }
}

}  // namespace tkr::cli
