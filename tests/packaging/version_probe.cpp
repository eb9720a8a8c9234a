// Prints the version a shipped Windows file carries, for the test that all
// carriers of the version agree. Windows console tool, run under Wine:
//
//   tkr_version_probe <file>
//
// prints, one per line,
//   fixed <file version> <product version>   from the fixed part of the version block
//   FileVersion <text>                       the version block's strings (first translation)
//   ProductVersion <text>
//   about <text>                             the About box's version line, when the file has one
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/utf8.h"

namespace {

using tkr::test::Utf8;

constexpr int kAboutTemplate = 100;

std::string Quad(DWORD ms, DWORD ls) {
  char text[64];
  std::snprintf(text, sizeof text, "%u.%u.%u.%u", HIWORD(ms), LOWORD(ms), HIWORD(ls), LOWORD(ls));
  return text;
}

bool PrintVersionBlock(const wchar_t* file) {
  DWORD ignored = 0;
  std::vector<char> block(::GetFileVersionInfoSizeW(file, &ignored));
  if (block.empty() || !::GetFileVersionInfoW(file, 0, static_cast<DWORD>(block.size()), block.data())) return false;
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  if (::VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) && fixed != nullptr) {
    std::printf("fixed %s %s\n", Quad(fixed->dwFileVersionMS, fixed->dwFileVersionLS).c_str(),
                Quad(fixed->dwProductVersionMS, fixed->dwProductVersionLS).c_str());
  }
  struct Translation {
    WORD language;
    WORD codePage;
  }* translations = nullptr;
  if (!::VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translations),
                        &length) ||
      length < sizeof(Translation)) {
    return true;
  }
  for (const wchar_t* name : {L"FileVersion", L"ProductVersion"}) {
    wchar_t path[96];
    std::swprintf(path, 96, L"\\StringFileInfo\\%04x%04x\\%ls", translations->language, translations->codePage, name);
    void* value = nullptr;
    if (::VerQueryValueW(block.data(), path, &value, &length) && value != nullptr) {
      std::printf("%s %s\n", Utf8(name).c_str(), Utf8(static_cast<const wchar_t*>(value)).c_str());
    }
  }
  return true;
}

INT_PTR CALLBACK QuietDialog(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

BOOL CALLBACK PrintVersionLine(HWND child, LPARAM) {
  wchar_t text[256] = {};
  ::GetWindowTextW(child, text, 256);
  if (std::wstring(text).find(L", Version ") != std::wstring::npos) std::printf("about %s\n", Utf8(text).c_str());
  return TRUE;
}

// Builds the About box from the file's own template, hidden, and reads its
// version line as the user would see it.
void PrintAboutVersion(const wchar_t* file) {
  HMODULE module = ::LoadLibraryExW(file, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (module == nullptr) return;
  if (::FindResourceW(module, MAKEINTRESOURCEW(kAboutTemplate), MAKEINTRESOURCEW(5)) != nullptr) {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES | ICC_LINK_CLASS};
    ::InitCommonControlsEx(&controls);
    HWND box = ::CreateDialogParamW(module, MAKEINTRESOURCEW(kAboutTemplate), nullptr, QuietDialog, 0);
    if (box != nullptr) {
      ::EnumChildWindows(box, PrintVersionLine, 0);
      ::DestroyWindow(box);
    }
  }
  ::FreeLibrary(module);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: tkr_version_probe <file>\n");
    return 2;
  }
  if (!PrintVersionBlock(argv[1])) {
    std::fprintf(stderr, "no version block in %s\n", Utf8(argv[1]).c_str());
    return 1;
  }
  PrintAboutVersion(argv[1]);
  return 0;
}
