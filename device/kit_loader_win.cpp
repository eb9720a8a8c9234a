#include "device/kit_loader.h"

#include <windows.h>

namespace tkr {
namespace {

// The library's own functions. x64 has one calling convention, so the kit's
// WINAPI functions match these plain function pointers.
struct LibraryCalls {
  DongleHandle (*open)();
  void (*close)(DongleHandle handle);
  std::uint32_t (*read)(DongleHandle handle, std::uint32_t pipe, char* buffer, std::uint32_t length);
  std::uint32_t (*write)(DongleHandle handle, std::uint32_t pipe, char* buffer, std::uint32_t length);
  std::uint32_t (*productId)(DongleHandle handle);
};

// One per process: the library itself keeps apart the dongles it opens.
struct Library {
  HMODULE module = nullptr;
  LibraryCalls kit{};
};

Library& TheLibrary() {
  static Library library;
  return library;
}

template <typename Function>
bool Resolve(HMODULE module, int ordinal, Function& function) {
  function = reinterpret_cast<Function>(
      reinterpret_cast<void*>(GetProcAddress(module, MAKEINTRESOURCEA(ordinal))));
  return function != nullptr;
}

bool TryLoad(Library& library) {
  if (library.module != nullptr) return true;
  // No "cannot find" or "bad image" box: a missing kit means no dongle.
  DWORD previousMode = 0;
  SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &previousMode);
  HMODULE module =
      LoadLibraryExW(L"iowkit.dll", nullptr, LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
  SetThreadErrorMode(previousMode, nullptr);
  if (module == nullptr) return false;

  LibraryCalls kit{};
  const bool complete = Resolve(module, 1, kit.open) && Resolve(module, 2, kit.close) &&
                        Resolve(module, 3, kit.read) && Resolve(module, 4, kit.write) &&
                        Resolve(module, 11, kit.productId);
  if (!complete) {
    FreeLibrary(module);
    return false;
  }
  library.module = module;
  library.kit = kit;
  return true;
}

// A handle exists only after a successful open, so the functions other than
// open find the library loaded whenever they get a handle to pass on.
DongleHandle Open(void* context) {
  Library& library = *static_cast<Library*>(context);
  return TryLoad(library) ? library.kit.open() : nullptr;
}

void Close(void* context, DongleHandle handle) {
  if (const Library& library = *static_cast<Library*>(context); library.module != nullptr) library.kit.close(handle);
}

std::uint32_t Read(void* context, DongleHandle handle, std::uint32_t pipe, char* buffer, std::uint32_t length) {
  const Library& library = *static_cast<Library*>(context);
  return library.module != nullptr ? library.kit.read(handle, pipe, buffer, length) : 0;
}

std::uint32_t Write(void* context, DongleHandle handle, std::uint32_t pipe, char* buffer, std::uint32_t length) {
  const Library& library = *static_cast<Library*>(context);
  return library.module != nullptr ? library.kit.write(handle, pipe, buffer, length) : 0;
}

std::uint32_t ProductId(void* context, DongleHandle handle) {
  const Library& library = *static_cast<Library*>(context);
  return library.module != nullptr ? library.kit.productId(handle) : 0;
}

constexpr KitCalls kLibraryCalls{Open, Close, Read, Write, ProductId};

}  // namespace

const KitFunctions& LoadedKit() {
  static const KitFunctions kit{kLibraryCalls, &TheLibrary()};
  return kit;
}

bool KitLibraryLoaded() { return TheLibrary().module != nullptr; }

}  // namespace tkr
