// A file a run writes piece by piece as it goes (a recording), made or
// emptied only where a file may be: never a folder, a FIFO (whose open would
// wait for a reader) or a device.
#pragma once

#include <string_view>

#include "config/file_access.h"

namespace tkr {

class OutputFile {
 public:
  OutputFile() = default;
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Creates the file, or empties the one there (through a link, the file it
  // leads to).
  FileError Open(const FilePath& path);
  // Appends `text` and hands it to the system at once, so a crash of the
  // program keeps what was written before it.
  FileError Write(std::string_view text);

 private:
  void* file_ = nullptr;  // the C library's stream; null while closed
};

}  // namespace tkr
