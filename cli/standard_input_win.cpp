// Windows standard input: ReadFile on the standard input handle. The end of
// a pipe is its end; any other failure, or no handle at all, is an error.
#include <windows.h>

#include <array>
#include <streambuf>
#include <system_error>

#include "cli/standard_input.h"

namespace tkr::cli {
namespace {

class HandleBuffer : public std::streambuf {
 protected:
  int_type underflow() override {
    const HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
    if (input == nullptr || input == INVALID_HANDLE_VALUE) {
      throw std::system_error(ERROR_INVALID_HANDLE, std::system_category());
    }
    DWORD count = 0;
    if (!::ReadFile(input, buffer_.data(), static_cast<DWORD>(buffer_.size()), &count, nullptr)) {
      const DWORD error = ::GetLastError();
      if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF) return traits_type::eof();
      // istream turns the exception into badbit.
      throw std::system_error(static_cast<int>(error), std::system_category());
    }
    if (count == 0) return traits_type::eof();
    setg(buffer_.data(), buffer_.data(), buffer_.data() + count);
    return traits_type::to_int_type(*gptr());
  }

 private:
  std::array<char, 64 * 1024> buffer_{};
};

class StandardInput : public std::istream {
 public:
  StandardInput() : std::istream(&buffer_) {}

 private:
  HandleBuffer buffer_;
};

}  // namespace

std::unique_ptr<std::istream> OpenStandardInput() { return std::make_unique<StandardInput>(); }

void HoldClosedStandardDescriptors() {}

}  // namespace tkr::cli
