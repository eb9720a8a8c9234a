// tkr20 doctor on Windows: where iowkit.dll lies (the two folders the loader
// takes it from), its file version, and whether it is a 64-bit image, read
// from its PE header rather than by loading it.
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "cli/doctor.h"
#include "cli/tool.h"
#include "device/pe_image.h"
#include "i18n/string_ids.h"

namespace tkr::cli {
namespace {

namespace fs = std::filesystem;

// On a buffer that is too small GetModuleFileNameW cuts the path and returns the buffer's size, so
// only a smaller length means the path is whole. The buffer doubles until then: 260, 520, 1040
// characters.
fs::path ProgramFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  return fs::path(path).parent_path();
}

// GetSystemDirectoryW returns the size it needs when the buffer is too small and 0 when it fails;
// both give an empty path here.
fs::path SystemFolder() {
  wchar_t path[MAX_PATH] = {};
  const UINT length = ::GetSystemDirectoryW(path, MAX_PATH);
  return fs::path(std::wstring(path, length < MAX_PATH ? length : 0));
}

// No version resource, or one that cannot be read, gives nullopt, which the caller reports as a
// warning.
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

}  // namespace

// Runs the checks in the order they depend on each other: the library's place, its version, its
// image. It returns false at a missing library or a wrong image and true only for a 64-bit one; a
// missing version is a warning and does not stop it.
bool PlatformChecks(DoctorReport& report, Tool&) {
  struct Place {
    fs::path folder;
    const char* key;
    unsigned name;
  };
  const Place places[] = {{ProgramFolder(), "program", kStrDoctorProgramFolder},
                          {SystemFolder(), "system", kStrDoctorSystemFolder}};
  // Points into places, so that array has to stay alive as long as found is used.
  const Place* found = nullptr;
  for (const Place& place : places) {
    std::error_code error;
    // The overload with an error code does not throw: a folder that cannot be looked into counts
    // as one without the library, and the next is tried.
    if (fs::is_regular_file(place.folder / L"iowkit.dll", error)) {
      found = &place;
      break;
    }
  }
  if (found == nullptr) {
    report.Fail("library", ExitCode::kNoDongle, report.Text(kStrDoctorKitMissing), {{"path", nullptr}});
    return false;
  }
  const fs::path library = found->folder / L"iowkit.dll";
  const std::string path = ToUtf8(library.wstring());
  report.Ok("library", report.Text(kStrDoctorKitFound, {path, report.Text(found->name)}),
            {{"path", path}, {"folder", found->key}});

  if (const std::optional<std::string> version = FileVersion(library)) {
    report.Ok("version", report.Text(kStrDoctorKitVersion, {*version}), {{"version", *version}});
  } else {
    report.Warn("version", report.Text(kStrDoctorKitNoVersion), {{"version", nullptr}});
  }

  std::ifstream image(library, std::ios::binary);
  const PeMachine machine = ReadPeMachine(image);
  if (!machine.valid) {
    report.Fail("image", ExitCode::kNoDongle, report.Text(kStrDoctorKitNoImage, {machine.problem}),
                {{"machine", nullptr}});
    return false;
  }
  const std::string name = MachineName(machine.machine);
  // The file can be a valid image and still be wrong, such as a 32-bit DLL, which a 64-bit process
  // cannot load; the report then names the machine found.
  if (machine.machine != kMachineAmd64) {
    report.Fail("image", ExitCode::kNoDongle, report.Text(kStrDoctorKitWrongImage, {name}), {{"machine", name}});
    return false;
  }
  report.Ok("image", report.Text(kStrDoctorKitImage, {name}), {{"machine", name}});
  return true;
}

}  // namespace tkr::cli
