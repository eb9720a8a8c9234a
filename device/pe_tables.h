// The import and export tables of a Windows image (EXE or DLL), read from its
// bytes without loading it: which DLLs the loader must find before the
// program's first line runs, and which ordinals a DLL exports (a DLL that
// lacks one of the kit's ordinals loads, but cannot serve as the kit).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tkr {

struct PeTables {
  bool valid = false;
  std::string problem;                 // why the tables cannot be read, when not valid
  std::vector<std::string> imports;    // DLL names of the import table, as written (e.g. "KERNEL32.dll")
  std::vector<std::uint32_t> exports;  // ordinals that export a function, ascending
};

PeTables ReadPeTables(std::string_view image);

}  // namespace tkr
