// tkr20 doctor's checks of iowkit.dll over a program folder and a system
// folder of the test's own, with images built byte by byte: which file the
// loader will take, and what is missing in it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "cli/doctor_library.h"
#include "device/pe_image.h"
#include "i18n/string_ids.h"
#include "tests/support/pe_image_builder.h"
#include "tests/support/scratch_folder.h"

namespace tkr::test {
namespace {

using ::testing::HasSubstr;

// An image that exports these ordinals of 1..11.
Image Kit(std::vector<int> ordinals, std::uint16_t machine = 0x8664) {
  // Ordinals count from 1 and the vector from 0, so ordinal 11 sets present[10]. Ordinals outside
  // 1 to 11 would write past the vector. The same base, 1, is passed to Exports.
  std::vector<bool> present(11, false);
  for (int ordinal : ordinals) present[ordinal - 1] = true;
  return Image().Machine(machine).Exports(1, present);
}
// The complete set the checks ask for. Leaving out 11, or 3 and 11, gives the cases with missing
// functions.
const std::vector<int> kAllFive = {1, 2, 3, 4, 11};

// An empty optional means that the folder exists but holds no iowkit.dll.
struct Place {
  std::optional<std::string> program;  // the bytes of iowkit.dll there, if any
  std::optional<std::string> system;
};

struct LibraryCase {
  const char* name;
  Place place;
  bool loads;
  int code;                        // of the first failure
  // An entry is searched for as a piece of the report. One that ends in a newline also fixes the
  // end of its line, one without leaves the rest open.
  std::vector<std::string> lines;  // "status<TAB>text", each expected, in order
};

std::string Lines(const cli::DoctorReport& report) {
  std::string text;
  // Indexed by the numeric value of the check's status, so the order here must match that of the
  // enumerators.
  const char* const status[] = {"ok", "warning", "failure"};
  for (const cli::DoctorCheck& check : report.Checks()) {
    text += std::string(status[static_cast<int>(check.status)]) + '\t' + check.text + '\n';
  }
  return text;
}

TEST(DoctorLibraryTest, ReportsTheLibraryTheLoaderWillTake) {
  const std::string i386 = Kit(kAllFive, 0x014C).Bytes();
  // The program's folder is searched first. A 32-bit image there is passed over only if the system
  // folder has a usable one. A file that is no image, or that lacks functions, is still the one
  // taken, so a complete library in the system folder does not help.
  const std::vector<LibraryCase> cases = {
      {"none anywhere", {}, false, 3, {"failure\tiowkit.dll is neither beside tkr20.exe nor in the system folder"}},
      {"complete beside the program",
       {Kit(kAllFive).Bytes(), std::nullopt},
       true,
       0,
       {"ok\tiowkit.dll found: <program>/iowkit.dll (the folder of tkr20.exe)\n",
        "warning\tiowkit.dll carries no file version", "ok\tiowkit.dll is a 64-bit image (64-bit x86 (AMD64))\n",
        "ok\tiowkit.dll has the kit's functions with the ordinals 1, 2, 3, 4 and 11\n"}},
      {"complete in the system folder", {std::nullopt, Kit(kAllFive).Bytes()}, true, 0,
       {"ok\tiowkit.dll found: <system>/iowkit.dll (the system folder)\n"}},
      {"beside the program without the product ID",
       {Kit({1, 2, 3, 4}).Bytes(), Kit(kAllFive).Bytes()},
       false,
       3,
       {"ok\tiowkit.dll found: <program>/iowkit.dll", "ok\tiowkit.dll is a 64-bit image",
        "failure\tiowkit.dll lacks the kit's functions with the ordinals 11; replace it with the 64-bit iowkit.dll of "
        "the IO-Warrior kit\n"}},
      {"without read and the product ID", {Kit({1, 2, 4}).Bytes(), std::nullopt}, false, 3,
       {"failure\tiowkit.dll lacks the kit's functions with the ordinals 3, 11;"}},
      {"32-bit beside the program, 64-bit in the system folder",
       {i386, Kit(kAllFive).Bytes()},
       true,
       0,
       {"warning\t<program>/iowkit.dll is an image for 32-bit x86 (i386), which the loader passes over for a 64-bit "
        "program; remove it\n",
        "ok\tiowkit.dll found: <system>/iowkit.dll (the system folder)\n",
        "ok\tiowkit.dll has the kit's functions"}},
      {"32-bit beside the program only", {i386, std::nullopt}, false, 3,
       {"ok\tiowkit.dll found: <program>/iowkit.dll",
        "failure\tiowkit.dll is an image for 32-bit x86 (i386), which tkr20 (64-bit) cannot load"}},
      {"32-bit in both", {i386, i386}, false, 3,
       {"ok\tiowkit.dll found: <program>/iowkit.dll", "failure\tiowkit.dll is an image for 32-bit x86 (i386)"}},
      {"no image beside the program", {std::string("#!/bin/sh\n"), Kit(kAllFive).Bytes()}, false, 3,
       {"ok\tiowkit.dll found: <program>/iowkit.dll", "failure\tiowkit.dll is no Windows library (no MZ header)"}},
  };
  ScratchFolder scratch("tkr-doctor-library");
  const std::filesystem::path program = scratch.path() / "program";
  const std::filesystem::path system = scratch.path() / "system";
  for (const LibraryCase& library : cases) {
    SCOPED_TRACE(library.name);
    // Removes the libraries of the case before. A leftover file would change which one is found,
    // so the folders are made anew below.
    scratch.Empty();
    for (const auto& [folder, bytes] : {std::pair{program, library.place.program}, {system, library.place.system}}) {
      std::filesystem::create_directories(folder);
      // Binary mode keeps the image's bytes as they are. The stream is a temporary and closes at
      // the end of the statement, so the file is complete before the checks read it.
      if (bytes) std::ofstream(folder / "iowkit.dll", std::ios::binary) << *bytes;
    }
    cli::DoctorReport report(UiLanguage::English);
    // The folders are passed in search order. The last argument supplies the file version, and
    // this one has none to give, which leads to the "carries no file version" warning.
    const bool loads = cli::LibraryChecks(
        report, {{program, "program", kStrDoctorProgramFolder}, {system, "system", kStrDoctorSystemFolder}},
        [](const std::filesystem::path&) { return std::nullopt; });
    EXPECT_EQ(library.loads, loads);
    EXPECT_EQ(library.code, static_cast<int>(report.FirstFailure()));
    std::string text = Lines(report);
    for (const auto& [folder, mark] : {std::pair{program, "<program>"}, {system, "<system>"}}) {
      // Replaces the scratch paths with fixed marks so the expected lines can be constants. The
      // loop ends because a mark does not contain the path it replaces.
      for (std::size_t at; (at = text.find(folder.string())) != std::string::npos;) {
        text.replace(at, folder.string().size(), mark);
      }
    }
    // Each search starts behind the previous match, which enforces the order. Report lines that a
    // case does not list may stand in between.
    std::size_t from = 0;
    for (const std::string& line : library.lines) {
      const std::size_t at = text.find(line, from);
      EXPECT_NE(std::string::npos, at) << "missing or out of order: " << line << "\nin:\n" << text;
      // After a miss the position stays, so the remaining lines are still checked. Adding to npos
      // would wrap round to a small number.
      if (at != std::string::npos) from = at + line.size();
    }
  }
}

}  // namespace
}  // namespace tkr::test
