// Windows standard input: ReadFile on the standard input handle. The end of
// a pipe is its end; any other failure, or no handle at all, is an error.
#include <windows.h>

#include <system_error>

#include "cli/standard_input.h"

namespace tkr::cli {

std::size_t ReadStandardInput(char* buffer, std::size_t size) {
  const HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
  if (input == nullptr || input == INVALID_HANDLE_VALUE) {
    throw std::system_error(ERROR_INVALID_HANDLE, std::system_category());
  }
  DWORD count = 0;
  if (!::ReadFile(input, buffer, static_cast<DWORD>(size), &count, nullptr)) {
    const DWORD error = ::GetLastError();
    if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF) return 0;
    throw std::system_error(static_cast<int>(error), std::system_category());
  }
  return count;
}

void HoldClosedStandardDescriptors() {}

}  // namespace tkr::cli
