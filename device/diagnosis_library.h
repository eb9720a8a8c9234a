// The hardware check of iowkit.dll, as the loader will find it: the first
// of the folders the kit loader names that holds a 64-bit image (the loader
// passes over an image for another machine and goes on to the next folder),
// its file version, its machine and the kit's ordinals in its export table.
// Read from the files' bytes, never by loading them; platform-free, so the
// folders can be a test's.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "device/diagnosis.h"

namespace tkr {

struct KitFolder {
  std::filesystem::path folder;
  const char* key;  // for --json: "program", "system"
  Words name;       // kStrDoctorProgramFolder (with the program's file name), kStrDoctorSystemFolder
};

using FileVersionOf = std::function<std::optional<std::string>(const std::filesystem::path& file)>;

// The folders in the loader's order; `program` the file name of the program
// that loads the kit, which the advice names. False when the kit cannot load.
bool LibraryChecks(Diagnosis& diagnosis, const std::vector<KitFolder>& folders, const std::string& program,
                   const FileVersionOf& fileVersion);

}  // namespace tkr
