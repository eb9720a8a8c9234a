/*
 * Runs SaveTkrFile and LoadTkrFile against real files and folders, then checks the helpers
 * ExceedsPathLimits and FileCauseOfErrno on plain tables. The file tests share a fixture that
 * gives each test its own scratch folder and a known block. They compare the returned status and
 * cause, the bytes on disk and the folder's listing. Together they hold both functions to one
 * rule: a failed save leaves no new files behind, and a failed load leaves the caller's block as
 * it was.
 */
#include "config/tkr_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "config/tkr_format.h"
#include "tests/config/tkr_text.h"
#include "tests/support/scratch_folder.h"

#ifndef _WIN32
#include <sys/resource.h>

#include <csignal>
#endif

namespace tkr::test {
namespace fs = std::filesystem;
namespace {

using test::NamesIn;
using test::ReadAll;
using test::WriteAll;

class TkrFileTest : public testing::Test {
 protected:
  TkrFileTest() {
    // The cast keeps the low byte: 15 gives 0xFF, 16 gives 0x110, stored as 0x10. As 0x11 is odd,
    // no value repeats within 256 bytes, so two swapped positions would show.
    for (std::size_t i = 0; i < kBlockSize; ++i) block_[i] = static_cast<std::uint8_t>(0x11 * i);
  }
  // Names of everything in the test folder, to see what a save left behind.
  std::vector<fs::path> Listing() const { return NamesIn(dir_); }

  test::ScratchFolder scratch_{"tkr-file-test"};
  // Bound from scratch_, so it must stay declared below it: members are initialised in declaration
  // order.
  const fs::path& dir_ = scratch_.path();
  ConfigBlock block_{};
};

TEST_F(TkrFileTest, SaveThenLoadGivesTheSameBlockUnderAUnicodeName) {
  const fs::path path = dir_ / fs::path(u8"Schalter \u00E4\u00F6\u00FC \u20AC \u65E5\u672C.tkr");
  const TkrFileResult saved = SaveTkrFile(path, block_);
  ASSERT_TRUE(saved.ok()) << saved.Cause();
  EXPECT_EQ(FormatTkrFile(block_), ReadAll(path));
  EXPECT_EQ(std::vector<fs::path>{path.filename()}, Listing());

  // Starts as zeros, unlike block_, so the equality below shows that the load filled it.
  ConfigBlock loaded{};
  const TkrFileResult result = LoadTkrFile(path, loaded);
  ASSERT_TRUE(result.ok()) << result.Cause();
  EXPECT_EQ(block_, loaded);
}

TEST_F(TkrFileTest, SaveReplacesAnExistingFile) {
  const fs::path path = dir_ / "switch.tkr";
  // Longer than the 198 bytes a save writes, so a tail left over from the old content would fail
  // the comparison.
  WriteAll(path, std::vector<std::uint8_t>(1000, 'x'));
  ASSERT_TRUE(SaveTkrFile(path, block_).ok());
  EXPECT_EQ(FormatTkrFile(block_), ReadAll(path));
  EXPECT_EQ(std::vector<fs::path>{path.filename()}, Listing());
}

TEST_F(TkrFileTest, SaveLeavesAFileOfTheTemporaryNameAlone) {
  const fs::path path = dir_ / "switch.tkr";
  const fs::path users = dir_ / "switch.tkr.part";
  const std::vector<std::uint8_t> mine = Utf16Le(u"not ours\n");
  WriteAll(users, mine);
  ASSERT_TRUE(SaveTkrFile(path, block_).ok());
  EXPECT_EQ(mine, ReadAll(users));
  EXPECT_EQ((std::vector<fs::path>{path.filename(), users.filename()}), Listing());
}

TEST_F(TkrFileTest, FailedSaveKeepsTheOldFileAndLeavesNoTemporaryFile) {
  const std::vector<std::uint8_t> old = Utf16Le(u"01\nFE;14\n");
  // A blocker is a folder made at the target's path before the save; an empty path means the case
  // needs none.
  struct Case { const char* name; fs::path target; fs::path blocker; FileCause cause; };
  const Case cases[] = {
      // The target is a folder: refused before anything is made.
      {"target is a folder", dir_ / "folder.tkr", dir_ / "folder.tkr", FileCause::kNotAFile},
      // The temporary file cannot be created.
      {"folder missing", dir_ / "missing" / "switch.tkr", fs::path(), FileCause::kNotFound},
      {"name too long", dir_ / std::string(300, 'x'), fs::path(), FileCause::kPathTooLong},
  };
  for (const Case& c : cases) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    if (!c.blocker.empty()) fs::create_directory(c.blocker);
    if (c.target != c.blocker && c.target.parent_path() == dir_) WriteAll(c.target, old);
    // Taken after the set-up, so the first case expects folder.tkr to be there still, with nothing
    // new beside it.
    const std::vector<fs::path> before = Listing();

    const TkrFileResult result = SaveTkrFile(c.target, block_);
    EXPECT_EQ(TkrFileStatus::kCannotWrite, result.status) << c.name;
    EXPECT_EQ(c.cause, result.cause) << c.name;
    EXPECT_FALSE(result.Cause().empty()) << c.name;
    EXPECT_EQ(before, Listing()) << c.name;
    std::error_code ignored;
    // The error_code overload returns false instead of throwing when the target does not exist or
    // its name cannot be looked up.
    if (fs::is_regular_file(c.target, ignored)) {
      EXPECT_EQ(old, ReadAll(c.target)) << c.name;
    }
  }
}

#ifndef _WIN32
// Caps the size of files this process may write, so a save fails part-way.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write fails with EFBIG instead and the save can report it.
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    // Only the soft limit is lowered; the hard limit stays, so the destructor may raise the soft
    // one again without privileges.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    // The limit goes back before the handler, so the default action is never in force while the
    // low limit still applies.
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit saved_{};
  void (*previousHandler_)(int) = nullptr;
};

TEST_F(TkrFileTest, SaveThatFailsPartWayKeepsTheOldFile) {
  const fs::path path = dir_ / "switch.tkr";
  const std::vector<std::uint8_t> old = Utf16Le(u"01\n");
  WriteAll(path, old);
  TkrFileResult result;
  {
    // Half the size lets 99 of the 198 bytes through. The limit holds for the whole process, so
    // this scope ends before the checks read files or print anything.
    FileSizeLimit limit(kTkrFileSize / 2);
    result = SaveTkrFile(path, block_);
  }
  EXPECT_EQ(TkrFileStatus::kCannotWrite, result.status);
  EXPECT_EQ(old, ReadAll(path));
  EXPECT_EQ(std::vector<fs::path>{path.filename()}, Listing());
}
#endif

TEST_F(TkrFileTest, RefusedOrUnreadableFileLeavesTheBlockUnchanged) {
  WriteAll(dir_ / "short.tkr", Utf16Le(u"01\nFE;14\n7C\n"));
  WriteAll(dir_ / "binary.tkr", {0x7F, 0x45, 0x4C, 0x46, 0x02, 0x01, 0x01, 0x00});
  fs::create_directory(dir_ / "folder.tkr");
  // 100 MB of zero bytes, most of it never written to the disk.
  { std::ofstream{dir_ / "zeros.tkr"}; }
  fs::resize_file(dir_ / "zeros.tkr", 100'000'000);
  struct Case { fs::path path; TkrFileStatus status; TkrRefusal refusal; std::size_t badLine; FileCause cause; };
  const Case cases[] = {
      {dir_ / "short.tkr", TkrFileStatus::kRefusedContent, TkrRefusal::kNoSecondValue, 3, FileCause::kOther},
      {dir_ / "binary.tkr", TkrFileStatus::kRefusedContent, TkrRefusal::kNotText, 1, FileCause::kOther},
      {dir_ / "zeros.tkr", TkrFileStatus::kRefusedContent, TkrRefusal::kNotText, 1, FileCause::kOther},
      {dir_ / "missing.tkr", TkrFileStatus::kCannotOpen, TkrRefusal::kNone, 0, FileCause::kNotFound},
      {dir_ / "missing" / "x.tkr", TkrFileStatus::kCannotOpen, TkrRefusal::kNone, 0, FileCause::kNotFound},
      {dir_ / "folder.tkr", TkrFileStatus::kCannotOpen, TkrRefusal::kNone, 0, FileCause::kNotAFile},
      {dir_ / std::string(300, 'x'), TkrFileStatus::kCannotOpen, TkrRefusal::kNone, 0, FileCause::kPathTooLong},
  };
  for (const Case& c : cases) {
    // A new copy for each case, so a change made by one load cannot carry over into the next
    // check.
    ConfigBlock block = block_;
    const TkrFileResult result = LoadTkrFile(c.path, block);
    EXPECT_EQ(c.status, result.status) << c.path;
    EXPECT_EQ(c.refusal, result.refusal) << c.path;
    EXPECT_EQ(c.badLine, result.badLine) << c.path;
    EXPECT_EQ(c.cause, result.cause) << c.path;
    EXPECT_FALSE(result.Cause().empty()) << c.path;
    EXPECT_EQ(block_, block) << c.path;
  }
}

TEST_F(TkrFileTest, AnEightBitFileLoadsAsText) {
  const fs::path path = dir_ / "notepad.tkr";
  const std::vector<std::uint8_t> bytes = FormatTkrFile(block_);
  std::vector<std::uint8_t> utf8 = {0xEF, 0xBB, 0xBF};
  // The text is ASCII, so every second byte of its UTF-16LE form is zero; keeping the even offsets
  // gives the same text as UTF-8.
  for (std::size_t i = 0; i < bytes.size(); i += 2) utf8.push_back(bytes[i]);
  WriteAll(path, utf8);
  ConfigBlock loaded{};
  const TkrFileResult result = LoadTkrFile(path, loaded);
  ASSERT_TRUE(result.ok()) << result.Cause();
  EXPECT_EQ(block_, loaded);
}

TEST(ExceedsPathLimits, ANameOver255OrThePathOverTheLimit) {
  const std::string name255(255, 'n');
  // Both limits are inclusive. A name of 256 fails even where the whole path stays under 300, and
  // folder names count too. For the whole path, dir/x.tkr is 3 + 1 + 5 = 9 long and passes at 9,
  // while dir/xy.tkr is 10 and fails.
  const struct Case { fs::path path; std::size_t maxPath; bool exceeds; } cases[] = {
      {fs::path("dir") / name255, 300, false},
      {fs::path("dir") / (name255 + "n"), 300, true},
      {fs::path(name255 + "n") / "x.tkr", 300, true},
      {fs::path("dir") / "x.tkr", 9, false},
      {fs::path("dir") / "xy.tkr", 9, true},
  };
  for (const Case& c : cases) EXPECT_EQ(c.exceeds, ExceedsPathLimits(c.path, c.maxPath)) << c.path.string().size();
}

TEST(FileCauseOfErrno, Table) {
  // EISDIR gives kAccessDenied here, so the kNotAFile expected for folders above does not come
  // from that errno through this table.
  const std::pair<int, FileCause> cases[] = {
      {ENOENT, FileCause::kNotFound},        {ENOTDIR, FileCause::kNotFound},
      {EACCES, FileCause::kAccessDenied},    {EPERM, FileCause::kAccessDenied},
      {EROFS, FileCause::kAccessDenied},     {EISDIR, FileCause::kAccessDenied},
      {EBUSY, FileCause::kInUse},            {ETXTBSY, FileCause::kInUse},
      {ENAMETOOLONG, FileCause::kPathTooLong}, {ENOSPC, FileCause::kDiskFull},
      {EIO, FileCause::kOther},              {EFBIG, FileCause::kOther},
  };
  for (const auto& [error, cause] : cases) EXPECT_EQ(cause, FileCauseOfErrno(error)) << std::strerror(error);
}

}  // namespace
}  // namespace tkr::test
