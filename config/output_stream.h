// A file a run writes line by line as it goes (a recording), made or emptied
// only where a file may be: never a folder, a FIFO (whose open would wait for
// a reader) or a device.
#pragma once

#include <memory>
#include <ostream>

#include "config/file_access.h"

namespace tkr {

// `out` is the open stream, or stays empty when the error says why not.
FileError OpenOutputStream(const FilePath& path, std::unique_ptr<std::ostream>& out);

}  // namespace tkr
