#include "i18n/localized_string.h"

#include <windows.h>

#include "i18n/module_path.h"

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

}  // namespace

std::wstring GetModuleDirectory() {
  wchar_t path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  // A path cut off at the buffer's end would name the wrong directory.
  if (length == 0 || length >= MAX_PATH) return {};
  return DirectoryOfPath(std::wstring_view(path, length));
}

std::wstring LoadBuiltinString(unsigned id) { return ReadStringEntry(GetModuleHandleW(nullptr), id); }

std::wstring LoadLocalizedString(unsigned id, std::wstring libraryName) {
  if (libraryName.empty()) return LoadBuiltinString(id);
  const std::wstring directory = GetModuleDirectory();
  if (directory.empty() || !IsPlainFileName(libraryName)) return LoadBuiltinString(id);

  // By full path and as data only: no code of the file runs, and no other
  // file of that name elsewhere on the search path can answer.
  const std::wstring path = directory + L'\\' + libraryName;
  HMODULE library = LoadLibraryExW(path.c_str(), nullptr,
                                   LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (library == nullptr) return LoadBuiltinString(id);  // absent or not loadable
  std::wstring text = ReadStringEntry(library, id);
  FreeLibrary(library);
  return text;
}

}  // namespace tkr
