// Files read whole (plans, journals, recordings): a file up to its bound is
// read as it is, a larger one is refused without being read to its end, and
// anything but a regular file is refused at once, without waiting on a FIFO.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>

#include "config/whole_file.h"
#include "tests/support/scratch_folder.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

namespace tkr::test {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t kLimit = 100 * 1024;

class WholeFileTest : public ::testing::Test {
 protected:
  ScratchFolder scratch_{"tkr-whole-file"};
  fs::path Path(const char* name) const { return scratch_.path() / name; }
};

TEST_F(WholeFileTest, AFileUpToItsBoundIsReadWholeALargerOneIsRefused) {
  WriteAll(Path("small.csv"), {'a', ';', 'b', '\n'});
  WriteAll(Path("exact.csv"), std::vector<std::uint8_t>(kLimit, 'x'));
  WriteAll(Path("over.csv"), std::vector<std::uint8_t>(kLimit + 1, 'x'));
  { std::ofstream{Path("huge.csv")}; }
  fs::resize_file(Path("huge.csv"), 4'000'000'000);  // sparse: nothing of it on the disk
  const struct Case {
    const char* name;
    bool read;
    std::size_t size;
  } cases[] = {{"small.csv", true, 4}, {"exact.csv", true, kLimit}, {"over.csv", false, 0}, {"huge.csv", false, 0}};
  for (const Case& test : cases) {
    std::string bytes = "left over";
    const FileError error = ReadWholeFile(Path(test.name).native(), kLimit, bytes);
    EXPECT_EQ(test.read, !error) << test.name << ": " << error.code.message();
    if (!test.read) {
      EXPECT_EQ(FileCause::kTooLarge, error.cause) << test.name;
    }
    EXPECT_EQ(test.size, bytes.size()) << test.name;
  }
}

TEST_F(WholeFileTest, WhatIsNoRegularFileIsRefusedAtOnce) {
  fs::create_directory(Path("folder.csv"));
  std::vector<fs::path> specials = {Path("folder.csv")};
#ifndef _WIN32
  ASSERT_EQ(0, ::mkfifo(Path("fifo.csv").c_str(), 0644));
  specials.push_back(Path("fifo.csv"));
  // The kernel's endless zero device, as a node made here (root only).
  if (::geteuid() == 0 && ::mknod(Path("zero.csv").c_str(), S_IFCHR | 0644, makedev(1, 5)) == 0) {
    specials.push_back(Path("zero.csv"));
  }
#endif
  for (const fs::path& special : specials) {
    std::string bytes;
    auto read = std::async(std::launch::async, [&] { return ReadWholeFile(special.native(), kLimit, bytes); });
    ASSERT_EQ(std::future_status::ready, read.wait_for(std::chrono::seconds(10))) << special << " made it wait";
    EXPECT_EQ(FileCause::kNotAFile, read.get().cause) << special;
  }
  std::string bytes;
  EXPECT_EQ(FileCause::kNotFound, ReadWholeFile(Path("missing.csv").native(), kLimit, bytes).cause);
}

}  // namespace
}  // namespace tkr::test
