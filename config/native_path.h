// A path from UTF-8 text (as plans, journals and command lines name files)
// in the form the platform's file calls take, and a file a plan names found
// from the plan's folder: plain string work, so that a program which needs
// no more of std::filesystem (the window) does not carry it and the
// locale machinery its conversions bring.
#pragma once

#include <string>
#include <string_view>

#include "config/file_path.h"

namespace tkr {

// UTF-16 on Windows (bytes that are no UTF-8 become U+FFFD), the bytes
// themselves elsewhere.
FilePath NativePathOf(std::string_view utf8);

// `file` as an absolute path stays; a relative one is taken from the folder
// `beside` is in: the file std::filesystem's parent_path() / file names (on
// Windows a path from the drive's root keeps the drive of `beside`).
FilePath PathBeside(const FilePath& beside, const FilePath& file);

}  // namespace tkr
