// The hardware check on Windows: iowkit.dll in the two folders the loader takes it
// from (diagnosis_library.cpp), its file version, and once the dongle is open,
// how many dongles the kit sees.
#include <windows.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "device/diagnosis_library.h"
#include "device/hex_text.h"
#include "i18n/wide_text.h"
#include "i18n/string_ids.h"
#include "i18n/text_table.h"

namespace tkr {
namespace {

std::wstring ProgramPath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

// "tkr20.exe" or the window's: the program the advice names.
std::string ProgramFile() {
  const std::wstring path = ProgramPath();
  return ToUtf8(path.substr(path.find_last_of(L"\\/") + 1));
}

std::string ProgramFolder() {
  const std::wstring path = ProgramPath();
  const std::size_t slash = path.find_last_of(L"\\/");
  return ToUtf8(slash == std::wstring::npos ? std::wstring() : path.substr(0, slash));
}

std::string SystemFolder() {
  wchar_t path[MAX_PATH] = {};
  const UINT length = ::GetSystemDirectoryW(path, MAX_PATH);
  return ToUtf8(std::wstring(path, length < MAX_PATH ? length : 0));
}

// Far above any kit library; a larger file is read no further.
constexpr DWORD kMostBytesRead = 64 * 1024 * 1024;

std::optional<std::string> FileBytes(const std::string& path) {
  const HANDLE file = ::CreateFileW(WideOf(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  std::optional<std::string> bytes;
  LARGE_INTEGER size{};
  if (::GetFileType(file) == FILE_TYPE_DISK && ::GetFileSizeEx(file, &size)) {
    std::string read(static_cast<std::size_t>(std::min<LONGLONG>(size.QuadPart, kMostBytesRead)), '\0');
    DWORD got = 0;
    if (read.empty() || ::ReadFile(file, read.data(), static_cast<DWORD>(read.size()), &got, nullptr)) {
      read.resize(got);
      bytes = std::move(read);
    }
  }
  ::CloseHandle(file);
  return bytes;
}

std::optional<std::string> FileVersion(const std::string& path) {
  const std::wstring file = WideOf(path);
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

LibraryFiles PlatformLibraryFiles() { return {FileBytes, FileVersion, '\\'}; }

bool PlatformChecks(Diagnosis& diagnosis) {
  const std::string program = ProgramFile();
  return LibraryChecks(diagnosis,
                       {{ProgramFolder(), "program", Said(kStrDoctorProgramFolder, {program})},
                        {SystemFolder(), "system", Said(kStrDoctorSystemFolder)}},
                       program, PlatformLibraryFiles());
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
