// The hardware check of iowkit.dll over a program folder and a system
// folder of the test's own, with images built byte by byte: which file the
// loader will take, and what is missing in it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "device/diagnosis_library.h"
#include "device/pe_image.h"
#include "i18n/string_ids.h"
#include "i18n/text_table.h"
#include "tests/support/pe_image_builder.h"
#include "tests/support/scratch_folder.h"

namespace tkr::test {
namespace {

using ::testing::HasSubstr;

// An image that exports these ordinals of 1..11.
Image Kit(std::vector<int> ordinals, std::uint16_t machine = 0x8664) {
  // Slot i stands for ordinal i + 1, so an ordinal outside 1..11 would index past the vector.
  // Kit({1, 2, 4}) sets slots 0, 1 and 3, and the slots of 3 and 11 stay false, the two ordinals
  // its case expects to be reported as lacking.
  std::vector<bool> present(11, false);
  for (int ordinal : ordinals) present[ordinal - 1] = true;
  return Image().Machine(machine).Exports(1, present);
}
// The ordinals that the success line names; an image without one of them gives a failure line
// instead.
const std::vector<int> kAllFive = {1, 2, 3, 4, 11};
constexpr ProblemKind kNoDongle = ProblemKind::kNoDongle;

// std::nullopt leaves the folder there but without the file. Text that is no image is still
// written, so a missing file and a broken one are separate cases.
struct Place {
  std::optional<std::string> program;  // the bytes of iowkit.dll there, if any
  std::optional<std::string> system;
};

struct LibraryCase {
  const char* name;
  Place place;
  bool loads;
  // std::nullopt when no check may fail; warnings alone leave it empty.
  std::optional<ProblemKind> failure;  // the first
  // Each is searched for as a piece of the report, so it may stop short of the line's end; a
  // closing '\n' pins the end as well.
  std::vector<std::string> lines;  // "status<TAB>text", each expected, in order
};

std::string Lines(const Diagnosis& diagnosis) {
  const Wording english{[](unsigned text) { return TextOf(UiLanguage::English, text); }};
  std::string text;
  // Indexed by the numeric value of CheckStatus, so the order here must follow that enum.
  const char* const status[] = {"ok", "warning", "failure"};
  for (const Check& check : diagnosis.Checks()) {
    text += std::string(status[static_cast<int>(check.status)]) + '\t' + Word(check.line, english) + '\n';
  }
  return text;
}

// Each case writes its images, runs LibraryChecks over both folders and compares the result, the
// first failure and the report. The rows fix the choice of file: an incomplete 64-bit image beside
// the program fails even with a complete one in the system folder, while a 32-bit one there is
// passed over if the system folder has a 64-bit one.
TEST(DoctorLibraryTest, ReportsTheLibraryTheLoaderWillTake) {
  const std::string i386 = Kit(kAllFive, 0x014C).Bytes();
  const std::vector<LibraryCase> cases = {
      {"none anywhere", {}, false, kNoDongle,
       {"failure\tiowkit.dll is neither beside tkr20.exe nor in the system folder"}},
      {"complete beside the program",
       {Kit(kAllFive).Bytes(), std::nullopt},
       true,
       std::nullopt,
       {"ok\tiowkit.dll found: <program>/iowkit.dll (the folder of tkr20.exe)\n",
        "warning\tiowkit.dll carries no file version", "ok\tiowkit.dll is a 64-bit image (64-bit x86 (AMD64))\n",
        "ok\tiowkit.dll has the kit's functions with the ordinals 1, 2, 3, 4 and 11\n"}},
      {"complete in the system folder", {std::nullopt, Kit(kAllFive).Bytes()}, true, std::nullopt,
       {"ok\tiowkit.dll found: <system>/iowkit.dll (the system folder)\n"}},
      {"beside the program without the product ID",
       {Kit({1, 2, 3, 4}).Bytes(), Kit(kAllFive).Bytes()},
       false,
       kNoDongle,
       {"ok\tiowkit.dll found: <program>/iowkit.dll", "ok\tiowkit.dll is a 64-bit image",
        "failure\tiowkit.dll lacks the kit's functions with the ordinals 11; replace it with the 64-bit iowkit.dll of "
        "the IO-Warrior kit\n"}},
      {"without read and the product ID", {Kit({1, 2, 4}).Bytes(), std::nullopt}, false, kNoDongle,
       {"failure\tiowkit.dll lacks the kit's functions with the ordinals 3, 11;"}},
      {"32-bit beside the program, 64-bit in the system folder",
       {i386, Kit(kAllFive).Bytes()},
       true,
       std::nullopt,
       {"warning\t<program>/iowkit.dll is an image for 32-bit x86 (i386), which the loader passes over for a 64-bit "
        "program; remove it\n",
        "ok\tiowkit.dll found: <system>/iowkit.dll (the system folder)\n",
        "ok\tiowkit.dll has the kit's functions"}},
      {"32-bit beside the program only", {i386, std::nullopt}, false, kNoDongle,
       {"ok\tiowkit.dll found: <program>/iowkit.dll",
        "failure\tiowkit.dll is an image for 32-bit x86 (i386), which tkr20.exe (64-bit) cannot load"}},
      {"32-bit in both", {i386, i386}, false, kNoDongle,
       {"ok\tiowkit.dll found: <program>/iowkit.dll", "failure\tiowkit.dll is an image for 32-bit x86 (i386)"}},
      {"no image beside the program", {std::string("#!/bin/sh\n"), Kit(kAllFive).Bytes()}, false, kNoDongle,
       {"ok\tiowkit.dll found: <program>/iowkit.dll", "failure\tiowkit.dll is no Windows library (no MZ header)"}},
  };
  ScratchFolder scratch("tkr-doctor-library");
  const std::filesystem::path program = scratch.path() / "program";
  const std::filesystem::path system = scratch.path() / "system";
  for (const LibraryCase& library : cases) {
    SCOPED_TRACE(library.name);
    // Without this, the DLL of the case before would still lie beside the program when the next
    // case wants one in the system folder only.
    scratch.Empty();
    // The first element spells out std::pair so that the loop can deduce the element type for the
    // braced second one.
    for (const auto& [folder, bytes] : {std::pair{program, library.place.program}, {system, library.place.system}}) {
      std::filesystem::create_directories(folder);
      if (bytes) std::ofstream(folder / "iowkit.dll", std::ios::binary) << *bytes;
    }
    Diagnosis diagnosis;
    const LibraryFiles files{[](const std::string& path) -> std::optional<std::string> {
                               std::ifstream file(path, std::ios::binary);
                               // A file that cannot be opened counts as absent, which differs from
                               // an empty string, the content of an empty file.
                               if (!file) return std::nullopt;
                               return std::string(std::istreambuf_iterator<char>(file), {});
                             },
                             [](const std::string&) { return std::nullopt; }};
    // The program folder comes first, as in the expected choice of file. The second reader in
    // `files` finds no version, hence the warning about it in the complete case.
    const bool loads = LibraryChecks(diagnosis,
                                     {{program.string(), "program", Said(kStrDoctorProgramFolder, {"tkr20.exe"})},
                                      {system.string(), "system", Said(kStrDoctorSystemFolder)}},
                                     "tkr20.exe", files);
    EXPECT_EQ(library.loads, loads);
    EXPECT_EQ(library.failure, diagnosis.FirstFailure());
    std::string text = Lines(diagnosis);
    for (const auto& [folder, mark] : {std::pair{program, "<program>"}, {system, "<system>"}}) {
      // The scratch path differs from run to run, so each occurrence becomes a fixed mark. The
      // loop ends because the mark does not contain the path it replaces.
      for (std::size_t at; (at = text.find(folder.string())) != std::string::npos;) {
        text.replace(at, folder.string().size(), mark);
      }
    }
    std::size_t from = 0;
    for (const std::string& line : library.lines) {
      const std::size_t at = text.find(line, from);
      EXPECT_NE(std::string::npos, at) << "missing or out of order: " << line << "\nin:\n" << text;
      // Searching on from the end of the last match enforces the order. After a miss `from` stays
      // put, so the remaining lines are still judged. Report lines that the case does not list go
      // unnoticed.
      if (at != std::string::npos) from = at + line.size();
    }
  }
}

}  // namespace
}  // namespace tkr::test
