// A file's path as the platform's own file calls take it: UTF-16 on Windows,
// bytes elsewhere. It is the native string of std::filesystem::path, so a
// std::filesystem::path converts to it; the window passes its paths this way
// and links nothing of std::filesystem.
#pragma once

#include <string>

namespace tkr {

#ifdef _WIN32
using FilePath = std::wstring;
#else
using FilePath = std::string;
#endif

}  // namespace tkr
