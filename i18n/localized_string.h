// Fetching a localized text by number (Windows only).
#pragma once

#include <string>

namespace tkr {

// Text `id` in the language of `libraryName` ("german.dll" or "english.dll"),
// a file beside the executable. The library is opened for this one lookup and
// released at once, so a replaced file takes effect at the next call; while a
// LanguageLibraryHold lives, it stays open until the hold ends.
// - empty name, or no loadable library of that name beside the executable:
//   the executable's own German table answers;
// - a library that is there answers alone: a number it lacks, or holds empty,
//   gives "???".
// Never fails.
std::wstring LoadLocalizedString(unsigned id, std::wstring libraryName);

// Keeps every language library that is looked up while it lives open, so the
// burst of lookups of one user action (start-up, a language switch, a
// read-out) loads each library once. The outermost hold releases them when it
// ends, so a file replaced between two actions takes effect at the next one.
// Holds nest; the dialog's thread only.
class LanguageLibraryHold {
 public:
  LanguageLibraryHold();
  ~LanguageLibraryHold();
  LanguageLibraryHold(const LanguageLibraryHold&) = delete;
  LanguageLibraryHold& operator=(const LanguageLibraryHold&) = delete;
};

// Releases the libraries held now, before the program waits for the user (a
// message box), so no file stays in use meanwhile; a later lookup of the same
// hold opens its library again.
void ReleaseHeldLanguageLibraries();

// Text `id` from the executable's own table, whatever the language, or for a
// core text the German of TextOf's table; "???" when absent or empty.
std::wstring LoadBuiltinString(unsigned id);

// Directory of the running executable without a trailing backslash; empty
// when it cannot be determined.
std::wstring GetModuleDirectory();

}  // namespace tkr
