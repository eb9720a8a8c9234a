// Loads dwmapi.dll by name from a folder that holds a decoy of that name, as
// a system DLL does for the programs, and says whose code ran. With
// --restricted it first narrows the DLL search as both programs do at start,
// then checks that the kit and a language library still load from beside it.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "device/dll_search.h"
#include "device/kit_loader.h"
#include "i18n/localized_string.h"
#include "i18n/string_ids.h"

namespace {

bool DecoyRan() {
  wchar_t mark[4] = {};
  return GetEnvironmentVariableW(L"TKR_DECOY_RAN", mark, 4) > 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const bool restricted = argc > 1 && std::wcscmp(argv[1], L"--restricted") == 0;
  if (restricted) tkr::RestrictDllSearchToSystem();
  if (GetModuleHandleW(L"dwmapi.dll") != nullptr) {
    std::puts("dwmapi.dll was loaded before the probe: nothing to tell");
    return 2;
  }
  HMODULE dwmapi = LoadLibraryW(L"dwmapi.dll");
  wchar_t from[MAX_PATH] = {};
  if (dwmapi != nullptr) GetModuleFileNameW(dwmapi, from, MAX_PATH);
  std::printf("dwmapi.dll from %ls: %s\n", from, DecoyRan() ? "decoy ran" : "decoy did not run");
  if (!restricted) return 0;

  // The kit's explicit folders and the language library's full path.
  const tkr::KitFunctions& kit = tkr::LoadedKit();
  const tkr::DongleHandle handle = kit.open();
  std::printf("kit: %s\n", tkr::KitLibraryLoaded() ? "loaded" : "not loaded");
  if (handle != nullptr) kit.close(handle);
  const std::wstring text = tkr::LoadLocalizedString(tkr::kStrConnect, L"english.dll");
  std::printf("english.dll: %ls\n", text.c_str());
  return DecoyRan() || !tkr::KitLibraryLoaded() || text != L"Connect" ? 1 : 0;
}
