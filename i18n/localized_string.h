// Fetching a localized text by number (Windows only).
#pragma once

#include <string>

namespace tkr {

// Text `id` in the language of `libraryName` ("german.dll" or "english.dll"),
// a file beside the executable. The library is opened for this one lookup and
// released at once, so a replaced file takes effect at the next call.
// - empty name, or no loadable library of that name beside the executable:
//   the executable's own German table answers;
// - a library that is there answers alone: a number it lacks, or holds empty,
//   gives "???".
// Never fails.
std::wstring LoadLocalizedString(unsigned id, std::wstring libraryName);

// Text `id` from the executable's own table, whatever the language; "???"
// when absent or empty.
std::wstring LoadBuiltinString(unsigned id);

// Directory of the running executable without a trailing backslash; empty
// when it cannot be determined.
std::wstring GetModuleDirectory();

}  // namespace tkr
