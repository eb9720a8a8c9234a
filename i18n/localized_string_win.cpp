#include "i18n/localized_string.h"

#include <windows.h>

#include <array>

#include "i18n/module_path.h"
#include "i18n/text_table.h"
#include "i18n/wide_text.h"

namespace tkr {
namespace {

constexpr wchar_t kNotFound[] = L"???";

// A string-table entry of `module`; an absent entry and an empty one both
// count as not found. The text is copied, so the module may go right after.
std::wstring ReadStringEntry(HMODULE module, unsigned id) {
  const wchar_t* text = nullptr;
  // With a buffer size of 0, LoadStringW hands out a pointer into the resource.
  const int length = LoadStringW(module, id, reinterpret_cast<wchar_t*>(&text), 0);
  if (length <= 0 || text == nullptr) return kNotFound;
  return std::wstring(text, static_cast<std::size_t>(length));
}

// A bare file name; anything naming another folder could reach a library
// that is not ours.
bool IsPlainFileName(const std::wstring& name) {
  return !name.empty() && name.find_first_of(L"\\/:") == std::wstring::npos;
}

// The libraries opened while a hold lives, by name; a null module remembers a
// name that could not be loaded, so it is not tried again in the same action.
struct HeldLibrary {
  std::wstring name;
  HMODULE module = nullptr;
};

struct Holding {
  int depth = 0;
  int count = 0;
  std::wstring directory;
  std::array<HeldLibrary, 4> libraries;
};

Holding& TheHolding() {
  static Holding holding;
  return holding;
}

// By full path and as data only: no code of the file runs, and no other file
// of that name elsewhere on the search path can answer. Null when absent or
// not loadable.
HMODULE OpenLibrary(const std::wstring& directory, const std::wstring& name) {
  const std::wstring path = directory + L'\\' + name;
  return LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
}

// The held library of that name, opened now if it is not yet; false when the
// hold has no room left for another name.
bool FindHeld(Holding& holding, const std::wstring& name, HMODULE& module) {
  for (int i = 0; i < holding.count; ++i) {
    if (holding.libraries[i].name == name) {
      module = holding.libraries[i].module;
      return true;
    }
  }
  if (holding.count == static_cast<int>(holding.libraries.size())) return false;
  if (holding.directory.empty()) holding.directory = GetModuleDirectory();
  module = holding.directory.empty() ? nullptr : OpenLibrary(holding.directory, name);
  holding.libraries[holding.count++] = {name, module};
  return true;
}

}  // namespace

LanguageLibraryHold::LanguageLibraryHold() { ++TheHolding().depth; }

LanguageLibraryHold::~LanguageLibraryHold() {
  Holding& holding = TheHolding();
  if (--holding.depth == 0) ReleaseHeldLanguageLibraries();
}

void ReleaseHeldLanguageLibraries() {
  Holding& holding = TheHolding();
  for (int i = 0; i < holding.count; ++i) {
    if (holding.libraries[i].module != nullptr) FreeLibrary(holding.libraries[i].module);
    holding.libraries[i] = {};
  }
  holding.count = 0;
  holding.directory.clear();
}

std::wstring GetModuleDirectory() {
  wchar_t path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  // A path cut off at the buffer's end would name the wrong directory.
  if (length == 0 || length >= MAX_PATH) return {};
  return DirectoryOfPath(std::wstring_view(path, length));
}

std::wstring LoadBuiltinString(unsigned id) {
  std::wstring text = ReadStringEntry(GetModuleHandleW(nullptr), id);
  if (text != kNotFound) return text;
  // The core texts the window shows live once in the executable, in the
  // UTF-8 table.
  const std::string_view german = TextOf(UiLanguage::German, id);
  return german.empty() ? text : WideOf(german);
}

std::wstring LoadLocalizedString(unsigned id, std::wstring libraryName) {
  if (!IsPlainFileName(libraryName)) return LoadBuiltinString(id);

  Holding& holding = TheHolding();
  HMODULE held = nullptr;
  if (holding.depth > 0 && FindHeld(holding, libraryName, held)) {
    return held != nullptr ? ReadStringEntry(held, id) : LoadBuiltinString(id);
  }

  const std::wstring directory = GetModuleDirectory();
  HMODULE library = directory.empty() ? nullptr : OpenLibrary(directory, libraryName);
  if (library == nullptr) return LoadBuiltinString(id);  // absent or not loadable
  std::wstring text = ReadStringEntry(library, id);
  FreeLibrary(library);
  return text;
}

}  // namespace tkr
