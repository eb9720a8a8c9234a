// tkr20's entry: the platform's arguments, streams and terminal test, then
// the tool itself (tkr20_app.h).
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/standard_input.h"
#include "cli/tkr20_app.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "device/dll_search.h"
#else
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace {

std::optional<std::string> Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

#ifdef _WIN32
std::string Utf8(const wchar_t* text) {
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string result(size > 0 ? static_cast<std::size_t>(size - 1) : 0, '\0');
  if (size > 1) ::WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), size, nullptr, nullptr);
  return result;
}
#endif

// The width of the terminal standard output goes to, so help fits it; 0 when
// it is no terminal or does not say.
std::size_t OutputColumns() {
#ifdef _WIN32
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (::GetConsoleScreenBufferInfo(::GetStdHandle(STD_OUTPUT_HANDLE), &info) == 0) return 0;
  return static_cast<std::size_t>(info.srWindow.Right - info.srWindow.Left + 1);
#else
  winsize size{};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) return 0;
  return size.ws_col;
#endif
}

int Run(std::vector<std::string> arguments, bool errIsTerminal, bool outIsTerminal) {
  const std::unique_ptr<std::istream> input = tkr::cli::OpenStandardInput();
  tkr::cli::Context context(std::cout, std::cerr, *input, errIsTerminal, outIsTerminal);
  if (outIsTerminal) context.outColumns = OutputColumns();
#ifdef _WIN32
  context.rawOutput = [] {
    std::cout.flush();
    _setmode(_fileno(stdout), _O_BINARY);
  };
#endif
  context.environment = Environment;
  const int code = tkr::cli::RunTkr20(arguments, context);
  std::cout.flush();
  return code;
}

}  // namespace

#ifdef _WIN32
// Wide arguments, so every file name arrives whole; UTF-8 out, and standard
// input in binary, as a .tkr file is UTF-16.
// The console's code page belongs to the user's shell: it goes back as it was.
int wmain(int argc, wchar_t** argv) {
  tkr::RestrictDllSearchToSystem();
  const UINT userCodePage = ::GetConsoleOutputCP();
  ::SetConsoleOutputCP(CP_UTF8);
  _setmode(_fileno(stdin), _O_BINARY);
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(Utf8(argv[i]));
  const int code = Run(std::move(arguments), _isatty(_fileno(stderr)) != 0, _isatty(_fileno(stdout)) != 0);
  std::cerr.flush();
  if (userCodePage != 0) ::SetConsoleOutputCP(userCodePage);
  return code;
}
#else
int main(int argc, char** argv) {
  tkr::cli::HoldClosedStandardDescriptors();
  return Run(std::vector<std::string>(argv + 1, argv + argc), isatty(STDERR_FILENO) != 0,
             isatty(STDOUT_FILENO) != 0);
}
#endif
