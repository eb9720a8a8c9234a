// A whole file read into memory, for the files the program takes whole: a
// plan, a journal, a recording. Each is opened as a .tkr file is (at once,
// regular files only: a FIFO never makes it wait, a device is never read)
// and read only up to a bound its caller sets, so an endless or huge file
// costs neither memory nor time.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "config/file_cause.h"
#include "config/file_path.h"

namespace tkr {

// The bytes of `path`, or why they cannot be had. A file of more than
// `limit` bytes is refused (kTooLarge) once a little more than `limit` bytes are read;
// `bytes` is then empty.
FileError ReadWholeFile(const FilePath& path, std::size_t limit, std::string& bytes);

}  // namespace tkr
