// A save on POSIX systems where the rights differ from the saving user's:
// the special mode bits, a file the user may not write, and a rename the
// folder refuses. Cases that need another user run in a child process that
// has dropped to the unprivileged user "nobody", as CI runs as root; nothing
// outside the test's scratch folder is touched.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <grp.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

#include "config/file_access.h"
#include "tests/support/scratch_folder.h"

namespace tkr::test {
namespace fs = std::filesystem;
namespace {

const std::vector<std::uint8_t> kOld = {'o', 'l', 'd'};
const std::vector<std::uint8_t> kNew = {'n', 'e', 'w', '!'};

constexpr uid_t kNobody = 65534;

bool IsRoot() { return ::geteuid() == 0; }

mode_t ModeOf(const fs::path& path) {
  struct stat status {};
  ::stat(path.c_str(), &status);
  return status.st_mode & 07777;
}

// The cause of a save's failure, or nullopt when it succeeded, as `nobody`
// when run as root (the save happens in a child that drops to that user) and
// as the user already unprivileged otherwise.
std::optional<FileCause> SaveAsUnprivileged(const fs::path& path) {
  const auto save = [&]() -> std::optional<FileCause> {
    const FileError error = ReplaceWholeFile(path.native(), kNew);
    return error ? std::optional<FileCause>(error.cause) : std::nullopt;
  };
  if (!IsRoot()) return save();
  const pid_t child = ::fork();
  if (child == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(255);
    const std::optional<FileCause> cause = save();
    ::_exit(cause ? 1 + static_cast<int>(*cause) : 0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status));
  const int code = WEXITSTATUS(status);
  EXPECT_NE(255, code) << "could not become nobody";
  return code == 0 ? std::nullopt : std::optional<FileCause>(static_cast<FileCause>(code - 1));
}

class FileReplacePosixTest : public testing::Test {
 protected:
  void SetUp() override {
    // The user the cases drop to must reach its folder.
    fs::permissions(scratch_.path(), fs::perms::others_exec | fs::perms::group_exec, fs::perm_options::add);
  }
  // A folder of the scratch folder owned by `nobody` when run as root.
  fs::path NobodysFolder() const {
    const fs::path folder = scratch_.path() / "nobody";
    fs::create_directory(folder);
    if (IsRoot()) {
      EXPECT_EQ(0, ::chown(folder.c_str(), kNobody, kNobody));
    }
    return folder;
  }

  test::ScratchFolder scratch_{"tkr-replace-posix-test"};
};

TEST_F(FileReplacePosixTest, AReplacedFileKeepsItsSetIdAndStickyBits) {
  const fs::path path = scratch_.path() / "switch.tkr";
  for (const mode_t mode : {mode_t{04755}, mode_t{02750}, mode_t{01644}, mode_t{07700}}) {
    test::WriteAll(path, kOld);
    ASSERT_EQ(0, ::chmod(path.c_str(), mode));
    ASSERT_EQ(mode, ModeOf(path)) << "the file system keeps " << std::oct << mode;
    ASSERT_FALSE(ReplaceWholeFile(path.native(), kNew));
    EXPECT_EQ(mode, ModeOf(path)) << std::oct << mode;
    EXPECT_EQ(kNew, test::ReadAll(path));
    fs::remove(path);
  }
}

// A file its owner made read-only is not replaced, though the folder would
// let a rename replace it.
TEST_F(FileReplacePosixTest, AReadOnlyFileIsRefusedToAUserWhoMayNotWriteIt) {
  const fs::path folder = NobodysFolder();
  const fs::path path = folder / "switch.tkr";
  test::WriteAll(path, kOld);
  ASSERT_EQ(0, ::chmod(path.c_str(), 0444));
  if (IsRoot()) {
    ASSERT_EQ(0, ::chown(path.c_str(), kNobody, kNobody));
  }
  EXPECT_EQ(std::optional<FileCause>(FileCause::kAccessDenied), SaveAsUnprivileged(path));
  EXPECT_EQ(kOld, test::ReadAll(path));
  EXPECT_EQ(std::vector<fs::path>{"switch.tkr"}, test::NamesIn(folder));
}

// In a sticky folder (as /tmp is) another user's file may be written but not
// renamed over: the save fails at its last step and takes its temporary
// file away again.
TEST_F(FileReplacePosixTest, ARefusedRenameLeavesNoTemporaryFileBehind) {
  if (!IsRoot()) {
    std::printf("skipped: a file of another user's in a sticky folder (needs root)\n");
    return;
  }
  const fs::path folder = scratch_.path() / "shared";
  fs::create_directory(folder);
  ASSERT_EQ(0, ::chmod(folder.c_str(), 01777));
  const fs::path path = folder / "switch.tkr";
  test::WriteAll(path, kOld);
  ASSERT_EQ(0, ::chmod(path.c_str(), 0666));
  EXPECT_EQ(std::optional<FileCause>(FileCause::kAccessDenied), SaveAsUnprivileged(path));
  EXPECT_EQ(kOld, test::ReadAll(path));
  EXPECT_EQ(std::vector<fs::path>{"switch.tkr"}, test::NamesIn(folder)) << "no NAME.<n>.part left";
}

}  // namespace
}  // namespace tkr::test
