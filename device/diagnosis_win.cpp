// The hardware check on Windows: iowkit.dll in the two folders the loader takes it
// from (diagnosis_library.cpp), its file version, and once the dongle is open,
// how many dongles the kit sees.
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include "device/diagnosis_library.h"
#include "device/hex_text.h"
#include "i18n/string_ids.h"

namespace tkr {
namespace {

namespace fs = std::filesystem;

fs::path ProgramPath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  return fs::path(path);
}

// "tkr20.exe" or the window's: the program the advice names.
std::string ProgramFile() {
  const std::u8string name = ProgramPath().filename().u8string();
  return std::string(name.begin(), name.end());
}

fs::path SystemFolder() {
  wchar_t path[MAX_PATH] = {};
  const UINT length = ::GetSystemDirectoryW(path, MAX_PATH);
  return fs::path(std::wstring(path, length < MAX_PATH ? length : 0));
}

std::optional<std::string> FileVersion(const fs::path& file) {
  DWORD ignored = 0;
  const DWORD size = ::GetFileVersionInfoSizeW(file.c_str(), &ignored);
  if (size == 0) return std::nullopt;
  std::vector<BYTE> data(size);
  if (!::GetFileVersionInfoW(file.c_str(), 0, size, data.data())) return std::nullopt;
  VS_FIXEDFILEINFO* info = nullptr;
  UINT length = 0;
  if (!::VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&info), &length) || info == nullptr) {
    return std::nullopt;
  }
  return std::to_string(HIWORD(info->dwFileVersionMS)) + "." + std::to_string(LOWORD(info->dwFileVersionMS)) + "." +
         std::to_string(HIWORD(info->dwFileVersionLS)) + "." + std::to_string(LOWORD(info->dwFileVersionLS));
}

template <typename Pointer>
Pointer Function(HMODULE module, const char* name) {
  return module != nullptr ? reinterpret_cast<Pointer>(reinterpret_cast<void*>(::GetProcAddress(module, name)))
                           : nullptr;
}

}  // namespace

bool PlatformChecks(Diagnosis& diagnosis) {
  const std::string program = ProgramFile();
  return LibraryChecks(diagnosis,
                       {{ProgramPath().parent_path(), "program", Said(kStrDoctorProgramFolder, {program})},
                        {SystemFolder(), "system", Said(kStrDoctorSystemFolder)}},
                       program, FileVersion);
}

void AttachedDonglesCheck(Diagnosis& diagnosis) {
  // The kit's own count, after its open opened every dongle attached; by
  // name, as the kit exports it beside the ordinals of the five functions.
  using NumDevs = ULONG(WINAPI*)();
  using DeviceHandle = void*(WINAPI*)(ULONG);
  using ProductId = ULONG(WINAPI*)(void*);
  const HMODULE kit = ::GetModuleHandleW(L"iowkit.dll");
  const auto numDevs = Function<NumDevs>(kit, "IowKitGetNumDevs");
  const auto deviceHandle = Function<DeviceHandle>(kit, "IowKitGetDeviceHandle");
  const auto productId = Function<ProductId>(kit, MAKEINTRESOURCEA(11));
  if (numDevs == nullptr || deviceHandle == nullptr || productId == nullptr) {
    diagnosis.Warn("dongles", Said(kStrDoctorDongleCountUnknown), {{"dongles", nullptr}});
    return;
  }
  // A count far above any desk's dongles is no real one: only so many are listed.
  constexpr ULONG kMostListed = 64;
  const ULONG count = numDevs();
  std::string list;
  std::vector<std::string> products;
  for (ULONG number = 1; number <= std::min(count, kMostListed); ++number) {
    void* const handle = deviceHandle(number);
    const std::string product = handle != nullptr ? HexNumber(productId(handle), 4) : "?";
    list += (list.empty() ? "" : ", ") + product;
    products.push_back(product);
  }
  const std::vector<Fact> facts = {{"dongles", count}, {"productIds", products}};
  const std::string number = std::to_string(count);
  if (count > 1) {
    diagnosis.Warn("dongles", Said(kStrDoctorSeveralDongles, {number, list, ProgramFile()}), facts);
  } else {
    diagnosis.Ok("dongles", Said(kStrDoctorDongles, {number, list}), facts);
  }
}

}  // namespace tkr
