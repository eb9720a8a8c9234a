// What a save does to each kind of thing that can stand under the target's
// name, and what an open for reading does with the kinds that are no file.
// Every node, link and FIFO is made in the test's own scratch folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "config/device_name.h"
#include "config/file_access.h"
#include "tests/support/scratch_folder.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace tkr::test {
namespace fs = std::filesystem;
namespace {

// The two contents differ in length (3 and 4 bytes) and at every shared position, so a comparison
// tells a full replacement from an untouched, cut or half-written file.
const std::vector<std::uint8_t> kOld = {'o', 'l', 'd'};
const std::vector<std::uint8_t> kNew = {'n', 'e', 'w', '!'};

using test::NamesIn;
using test::ReadAll;
using test::WriteAll;

#ifndef _WIN32
// Asks for the effective user, which the kernel's permission checks go by. Root may make device
// nodes, give files away and write a file of mode 0400, so both what can be set up and what is
// expected depend on it.
bool IsRoot() { return ::geteuid() == 0; }

// A node of the kernel's null device, made here; never the system's own.
bool MakeCharacterDevice(const fs::path& path) { return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; }

// Binding a Unix socket creates the node under `path`, and closing the descriptor does not remove
// it, so the node stays for the save to meet. An ASSERT in a helper returns from the helper alone;
// the caller goes on.
void MakeSocket(const fs::path& path) {
  const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // Copies at most one byte less than the field holds, and the zeroed struct supplies the
  // terminator. The scratch path therefore has to be short enough for sun_path.
  path.native().copy(address.sun_path, sizeof address.sun_path - 1);
  ASSERT_EQ(0, ::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address)) << path;
  ::close(s);
}

// Uses lstat, so a link is reported as a link and not as what it points to. The result holds the
// type bits as well as the permissions: S_ISFIFO and its kin take it whole, while permission
// checks mask it with 07777.
mode_t ModeOf(const fs::path& path) {
  struct stat status {};
  ::lstat(path.c_str(), &status);
  return status.st_mode;
}

// The mask can be read through umask() only by setting another, so this sets 0 and puts the old
// one back. The mask belongs to the whole process: a file made by another thread in between would
// get no bits masked off.
mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}
#endif

// GoogleTest builds a new fixture for each test, so each starts with its own scratch folder. Save
// writes kNew every time, which is why the checks compare with kNew for a replaced file and with
// kOld for one left alone.
class FileReplaceTest : public testing::Test {
 protected:
  // Needed by tests that run several cases in one fixture: without it a case would find the nodes
  // and listings of the case before.
  void Reset() { scratch_.Empty(); }
  std::vector<fs::path> Listing(const fs::path& folder) const { return NamesIn(folder); }
  // The FileError converts to true on failure, so ASSERT_FALSE(Save(path)) demands a save that
  // worked.
  FileError Save(const fs::path& path) { return ReplaceWholeFile(path.native(), kNew); }

  test::ScratchFolder scratch_{"tkr-replace-test"};
  // Refers into scratch_, so it must stay declared after it: members are initialised in the order
  // of their declaration.
  const fs::path& dir_ = scratch_.path();
};

#ifndef _WIN32
// One kind of target: how to make it under `name`, what the save gives, and
// how to see that what was there is as it was (or was replaced as it should).
struct TargetCase {
  const char* what;
  std::function<bool(const fs::path& dir, const fs::path& name)> make;  // false: skip (says why)
  // Whether the save is expected to work; for the read-only file this depends on the user running
  // the test.
  bool saved;
  // Compared when the save returns an error, so rows that expect success leave it as {}.
  FileCause cause;  // when refused
  // Runs after a refused save as well as after one that worked, since a refusal also has to leave
  // the target as it was.
  std::function<void(const fs::path& dir, const fs::path& name)> check;
};

// Takes each row through the same order: empty the folder, make the target, save once, compare the
// outcome, then look at what is on disk. The fixture's Reset and Save come in as functions because
// this is a free function with no access to the protected members.
void RunTargetTable(const fs::path& dir, const std::vector<TargetCase>& cases, const std::function<void()>& reset,
                    const std::function<FileError(const fs::path&)>& save) {
  for (const TargetCase& c : cases) {
    reset();
    const fs::path name = dir / "switch.tkr";
    // A row whose target can't be made is reported on the console and passed over, so a run
    // without root still tries the others.
    if (!c.make(dir, name)) {
      std::printf("skipped: %s (needs root)\n", c.what);
      continue;
    }
    const FileError error = save(name);
    // EXPECT and not ASSERT, so one wrong row doesn't keep the rest of the table from running.
    EXPECT_EQ(c.saved, !error) << c.what << ": " << error.code.message();
    if (error) {
      EXPECT_EQ(c.cause, error.cause) << c.what;
    }
    c.check(dir, name);
  }
}

TEST_F(FileReplaceTest, EachKindOfTargetIsReplacedOrRefusedWithTheOriginalIntact) {
  const std::vector<TargetCase> cases = {
      {"regular file", [](auto&, auto& name) { WriteAll(name, kOld); return true; }, true, {},
       [&](auto& dir, auto& name) {
         EXPECT_EQ(kNew, ReadAll(name));
         // One name in the listing means the save left no temporary file beside the target.
         EXPECT_EQ(std::vector<fs::path>{"switch.tkr"}, Listing(dir));
       }},
      {"new file", [](auto&, auto&) { return true; }, true, {},
       [](auto&, auto& name) {
         EXPECT_EQ(kNew, ReadAll(name));
         // With a umask of 022 this expects 0666 & ~022 = 0644. Masking with 07777 drops the type
         // bits that ModeOf also returns.
         EXPECT_EQ(0666 & ~CurrentUmask(), ModeOf(name) & 07777) << "a new file takes the umask's mode";
       }},
      {"read-only file",
       [](auto&, auto& name) {
         WriteAll(name, kOld);
         // Leaves the file at mode 0400. On POSIX, putting another file under a name needs write
         // access to the folder, not to the file, so the refusal expected here has to come from a
         // look at the file's own permissions.
         fs::permissions(name, fs::perms::owner_read);
         return true;
       },
       IsRoot(), FileCause::kAccessDenied,
       [](auto&, auto& name) {
         EXPECT_EQ(IsRoot() ? kNew : kOld, ReadAll(name)) << "root may write it, so root's save replaces it";
         // Holds for both outcomes: a refused save leaves the mode alone, and root's save carries
         // it over to the new content.
         EXPECT_EQ(mode_t{0400}, ModeOf(name) & 07777);
       }},
      {"link to a file in another folder",
       [](auto& dir, auto& name) {
         fs::create_directory(dir / "real");
         WriteAll(dir / "real" / "file.tkr", kOld);
         // The link's text is relative and is resolved from the folder the link is in, so it leads
         // to dir/real/file.tkr whatever the working directory is.
         fs::create_symlink("real/file.tkr", name);
         return true;
       },
       true, {},
       [&](auto& dir, auto& name) {
         EXPECT_TRUE(fs::is_symlink(name)) << "the link stays";
         EXPECT_EQ(kNew, ReadAll(dir / "real" / "file.tkr"));
         // The save works through the link, so it is the folder of the real file that must show no
         // leftover temporary.
         EXPECT_EQ(std::vector<fs::path>{"file.tkr"}, Listing(dir / "real"));
       }},
      {"link to nothing", [](auto&, auto& name) { fs::create_symlink("missing.tkr", name); return true; }, false,
       FileCause::kBrokenLink,
       [&](auto& dir, auto& name) {
         // is_symlink looks at the link itself and so holds for one whose target is absent, where
         // exists() would say false.
         EXPECT_TRUE(fs::is_symlink(name));
         EXPECT_EQ(std::vector<fs::path>{"switch.tkr"}, Listing(dir)) << "nothing made where it points";
       }},
      {"hard link",
       [](auto& dir, auto& name) {
         WriteAll(name, kOld);
         // Both names now stand for one file. Writing into that file would change what other.tkr
         // shows; putting a new file under `name` separates the two, which the check below
         // expects.
         fs::create_hard_link(name, dir / "other.tkr");
         return true;
       },
       true, {},
       [](auto& dir, auto& name) {
         EXPECT_EQ(kNew, ReadAll(name));
         EXPECT_EQ(kOld, ReadAll(dir / "other.tkr")) << "the other name keeps what it had";
       }},
      {"FIFO", [](auto&, auto& name) { return ::mkfifo(name.c_str(), 0644) == 0; }, false, FileCause::kNotAFile,
       [](auto&, auto& name) { EXPECT_TRUE(S_ISFIFO(ModeOf(name))); }},
      {"character device", [](auto&, auto& name) { return IsRoot() && MakeCharacterDevice(name); }, false,
       FileCause::kNotAFile, [](auto&, auto& name) { EXPECT_TRUE(S_ISCHR(ModeOf(name))); }},
      {"socket", [](auto&, auto& name) { MakeSocket(name); return true; }, false, FileCause::kNotAFile,
       [](auto&, auto& name) { EXPECT_TRUE(S_ISSOCK(ModeOf(name))); }},
      {"folder", [](auto&, auto& name) { fs::create_directory(name); return true; }, false, FileCause::kNotAFile,
       [](auto&, auto& name) { EXPECT_TRUE(fs::is_directory(name)); }},
      {"link to a FIFO",
       [](auto& dir, auto& name) {
         // A link may be made before its target exists, so the FIFO can follow, and its result
         // serves as the row's answer.
         fs::create_symlink("fifo", name);
         return ::mkfifo((dir / "fifo").c_str(), 0644) == 0;
       },
       false, FileCause::kNotAFile,
       [](auto& dir, auto& name) {
         EXPECT_TRUE(fs::is_symlink(name));
         // Asks about the FIFO by its own name, because ModeOf on the link would report the link.
         EXPECT_TRUE(S_ISFIFO(ModeOf(dir / "fifo")));
       }},
  };
  RunTargetTable(dir_, cases, [&] { Reset(); }, [&](const fs::path& name) { return Save(name); });
}

TEST_F(FileReplaceTest, AReplacedFileKeepsItsModeOwnerAndGroup) {
  const fs::path path = dir_ / "switch.tkr";
  WriteAll(path, kOld);
  // Mode 0640 is set explicitly so that it differs from what a new file gets under a common umask
  // such as 022, which is 0644. A save that failed to carry the mode over would then show.
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  constexpr uid_t kNobody = 65534;
  // Giving a file to another owner takes root, and && keeps chown from being tried otherwise. The
  // mode and the content are checked in either case.
  const bool otherOwner = IsRoot() && ::chown(path.c_str(), kNobody, kNobody) == 0;
  if (!otherOwner) std::printf("owner and group not tried: needs root\n");
  ASSERT_FALSE(Save(path));
  struct stat status {};
  ASSERT_EQ(0, ::stat(path.c_str(), &status));
  EXPECT_EQ(mode_t{0640}, status.st_mode & 07777);
  if (otherOwner) {
    EXPECT_EQ(kNobody, status.st_uid);
    EXPECT_EQ(gid_t{kNobody}, status.st_gid);
  }
  EXPECT_EQ(kNew, ReadAll(path));
}

// Something made under a new file's name after the save looked there is not
// replaced: putting the new file in place fails and leaves it as it was.
TEST_F(FileReplaceTest, ANameThatTurnsUpDuringASaveIsNotReplaced) {
  const fs::path path = dir_ / "switch.tkr";
  SaveTarget target;
  // A free name is no error: the search succeeds and records in `target` that nothing exists
  // there. PutInPlace later works from that record.
  ASSERT_FALSE(FindSaveTarget(path.native(), target));
  ASSERT_FALSE(target.exists);
  // Must come after FindSaveTarget and before PutInPlace, as it plays the part of another program
  // that takes the name during the save.
  ASSERT_EQ(0, ::mkfifo(path.c_str(), 0644));
  const fs::path temporary = dir_ / "switch.tkr.1.part";
  bool taken = false;
  ASSERT_FALSE(WriteTemporary(temporary.native(), target, kNew, taken));
  // Expects an error. A plain POSIX rename would silently replace the FIFO, so placing a file for
  // a target recorded as absent has to refuse a name in use.
  EXPECT_TRUE(PutInPlace(temporary.native(), target));
  EXPECT_TRUE(S_ISFIFO(ModeOf(path)));
}

// Runs `load` with a limit, so a regression that blocks fails instead of
// hanging the run; `release` unblocks it afterwards.
template <typename Load>
void ExpectPromptly(const Load& load, const std::function<void()>& release, const char* what) {
  // Runs on a thread of its own, so this one can watch the clock. The future from std::async waits
  // for that thread in its destructor, so giving up without a release would hang here all the
  // same.
  auto result = std::async(std::launch::async, load);
  if (result.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    ADD_FAILURE() << what << ": open blocked";
    release();
  }
  // After a timely answer this returns at once; after a timeout it waits until the release has let
  // the open finish. The cause is checked both times.
  const FileError error = result.get();
  EXPECT_EQ(FileCause::kNotAFile, error.cause) << what << ": " << error.code.message();
}

// A plain open of a FIFO for reading waits until someone opens it for writing. No writer exists
// here, so an answer within the limit shows that the open did not wait for one.
TEST_F(FileReplaceTest, OpeningForReadingRefusesAtOnceWhatIsNoFile) {
  const fs::path fifo = dir_ / "fifo.tkr";
  const fs::path device = dir_ / "device.tkr";
  const fs::path folder = dir_ / "folder.tkr";
  ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0644));
  fs::create_directory(folder);
  const bool haveDevice = IsRoot() && MakeCharacterDevice(device);
  if (!haveDevice) std::printf("skipped: character device (needs root)\n");
  // A writer lets a blocked open go on; opened without waiting, it finds no reader otherwise.
  const auto releaseFifo = [&] {
    const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
  };
  for (const fs::path& path : {fifo, folder, device}) {
    // The device's path is in the list even when the node could not be made, so it is passed over
    // here; otherwise the open would fail for an absent file.
    if (path == device && !haveDevice) continue;
    InputFile file;
    // The lambda holds `file` and `path` by reference on another thread. That works because
    // ExpectPromptly takes the result before it returns, while both still exist.
    ExpectPromptly([&] { return file.Open(path.native()); }, releaseFifo, path.filename().c_str());
  }
}
#endif

// The temporary file is made exclusively: whatever a name beside the target
// already is, it is neither followed nor overwritten.
TEST_F(FileReplaceTest, ATemporaryNameThatIsTakenIsNeitherFollowedNorOverwritten) {
  const fs::path victim = dir_ / "victim";
  // Each entry puts something else under the temporary's name: a file, a link to an existing file,
  // a link to nothing. The links show whether the open follows them, by changing `victim` or by
  // creating made-by-follow.
  const std::vector<std::function<void(const fs::path&)>> plants = {
      [](const fs::path& part) { WriteAll(part, kOld); },
#ifndef _WIN32
      [&](const fs::path& part) { fs::create_symlink(victim, part); },  // to a file
      [&](const fs::path& part) { fs::create_symlink(dir_ / "made-by-follow", part); },  // to nothing
#endif
  };
  for (const auto& plant : plants) {
    Reset();
    // Written again in each round because Reset has just removed it, and before the plant so that
    // the first link has a file to lead to.
    WriteAll(victim, kOld);
    const fs::path part = dir_ / "switch.tkr.part";
    plant(part);
    // Taken after the plant, so the planted name counts as present and any further name is the
    // call's doing.
    const std::vector<fs::path> before = Listing(dir_);
    bool taken = false;
    const FileError error = WriteTemporary(part.native(), SaveTarget{(dir_ / "switch.tkr").native(), false}, kNew, taken);
    EXPECT_TRUE(error);
    // Both signals are expected: the call fails, and `taken` says that the name was in use.
    EXPECT_TRUE(taken);
    EXPECT_EQ(kOld, ReadAll(victim));
    EXPECT_EQ(before, Listing(dir_));
  }
}

TEST(NamesWindowsDevice, ReservedNamesWithOrWithoutExtensionInAnyFolder) {
  // The last part of the path decides: dir/Con.html is a device, nul\switch.tkr is not. Case,
  // extensions and a space before the dot don't matter (COM1 .txt), while COM and LPT need exactly
  // one digit, so COM10 is an ordinary name.
  const struct Case {
    const char* path;
    bool device;
  } cases[] = {
      {"NUL", true},          {"nul", true},           {"C:\\dir\\nul.tkr", true}, {"dir/Con.html", true},
      {"PRN", true},          {"aux.svg", true},       {"COM1", true},             {"com9.tkr", true},
      {"LPT1.x.y", true},     {"lpt9", true},          {"COM1 .txt", true},        {"C:NUL", true},
      {"CONOUT$", true},      {"\\\\.\\C:", true},     {"\\\\.\\PhysicalDrive0", true},
      {"NULL", false},        {"nul1", false},         {"COM", false},             {"COM10", false},
      {"LPTX", false},        {"xnul.tkr", false},     {"switch.tkr", false},      {"nul\\switch.tkr", false},
      {"", false},            {"con-fig.tkr", false},  {".nul", false},
  };
  for (const Case& c : cases) {
    const std::string narrow(c.path);
    // Builds the platform's path type character by character, which suffices since these names are
    // plain ASCII. The table can therefore run on each platform.
    EXPECT_EQ(c.device, NamesWindowsDevice(FilePath(narrow.begin(), narrow.end()))) << c.path;
  }
}

#ifdef _WIN32
// Under Wine: the reserved names are refused before the system is asked, in
// this folder as in any other, and nothing is made.
TEST_F(FileReplaceTest, ReservedDeviceNamesAreRefusedAndNothingIsMade) {
  for (const wchar_t* name : {L"NUL", L"con.tkr", L"AUX.html", L"COM1 .tkr", L"lpt9.svg", L"PRN"}) {
    const FileError error = Save(dir_ / name);
    EXPECT_EQ(FileCause::kNotAFile, error.cause) << fs::path(name).string();
    InputFile file;
    EXPECT_EQ(FileCause::kNotAFile, file.Open((dir_ / name).native()).cause);
  }
  // Checked once after the loop, so it covers the saves and opens of all the names together.
  EXPECT_TRUE(Listing(dir_).empty());
}

TEST_F(FileReplaceTest, ReadOnlyFilesAndFoldersAreRefusedWithTheOriginalIntact) {
  const fs::path readOnly = dir_ / "switch.tkr";
  WriteAll(readOnly, kOld);
  SetFileAttributesW(readOnly.c_str(), FILE_ATTRIBUTE_READONLY);
  EXPECT_EQ(FileCause::kAccessDenied, Save(readOnly).cause);
  EXPECT_EQ(kOld, ReadAll(readOnly));
  // Windows does not delete a file while it is marked read-only, so the mark is taken off before
  // the scratch folder is cleared away.
  SetFileAttributesW(readOnly.c_str(), FILE_ATTRIBUTE_NORMAL);
  fs::create_directory(dir_ / "folder.tkr");
  EXPECT_EQ(FileCause::kNotAFile, Save(dir_ / "folder.tkr").cause);
  // The extra parentheses keep the comma between the braces from splitting the macro's arguments.
  EXPECT_EQ((std::vector<fs::path>{"folder.tkr", "switch.tkr"}), Listing(dir_));
}

TEST_F(FileReplaceTest, AnExistingFileIsReplacedAndKeepsItsAttributes) {
  const fs::path path = dir_ / "switch.tkr";
  WriteAll(path, kOld);
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_HIDDEN);
  ASSERT_FALSE(Save(path));
  EXPECT_EQ(kNew, ReadAll(path));
  // Tests the one bit that was set, since the file system may add attributes of its own, such as
  // the archive bit.
  EXPECT_NE(0u, GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_HIDDEN);
  EXPECT_EQ(std::vector<fs::path>{"switch.tkr"}, Listing(dir_));
}
#endif

}  // namespace
}  // namespace tkr::test
