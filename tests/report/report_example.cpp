// Writes the picture of the simulator's default switch (one TKR20 at 0x40)
// to the file named on the command line; the build renders it for the README.
#include <cstdio>
#include <filesystem>

#include "report/report_file.h"
#include "sim/setup.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: report_example OUT.svg|OUT.html\n");
    return 2;
  }
  tkr::ReportInput input;
  input.block = tkr::ToKeySideOrder(tkr::sim::DefaultMemory());
  input.language = tkr::UiLanguage::English;
  input.source = tkr::DeviceSource(input.language, tkr::sim::kDefaultSwitchAddress, tkr::sim::kDefaultProductId);
  input.createdAt = tkr::ReportTimestamp(std::time(nullptr));
  const std::filesystem::path out = argv[1];
  const auto format = tkr::ReportFormatOf(out);
  if (!format) {
    std::fprintf(stderr, "report_example: %s: not .svg or .html\n", argv[1]);
    return 2;
  }
  if (const tkr::FileError error = tkr::SaveReport(out, *format, input)) {
    std::fprintf(stderr, "report_example: %s: %s\n", argv[1], error.code.message().c_str());
    return 1;
  }
  return 0;
}
