// The hardware check of iowkit.dll, as the loader will find it: the first
// of the folders the kit loader names that holds a 64-bit image (the loader
// passes over an image for another machine and goes on to the next folder),
// its file version, its machine and the kit's ordinals in its export table.
// Read from the files' bytes, never by loading them; platform-free, so the
// folders and the way to their files can be a test's.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "device/diagnosis.h"

namespace tkr {

struct KitFolder {
  std::string folder;  // UTF-8, as a person reads it
  const char* key;     // for --json: "program", "system"
  Words name;          // kStrDoctorProgramFolder (with the program's file name), kStrDoctorSystemFolder
};

// How the checks reach the files, each named by its UTF-8 path.
struct LibraryFiles {
  // The bytes of the regular file at `path`; none when there is none.
  std::function<std::optional<std::string>(const std::string& path)> read;
  // Its file version ("1.5.0.0"), if it carries one.
  std::function<std::optional<std::string>(const std::string& path)> version;
  char separator = '/';  // between a folder and a name
};

// The folders in the loader's order; `program` the file name of the program
// that loads the kit, which the advice names. False when the kit cannot load.
bool LibraryChecks(Diagnosis& diagnosis, const std::vector<KitFolder>& folders, const std::string& program,
                   const LibraryFiles& files);

// This platform's way to the files (Windows).
LibraryFiles PlatformLibraryFiles();

}  // namespace tkr
