// Names that stand for something other than a file: every command refuses
// them at once with exit 8 and leaves them as they were. The FIFO, the device
// node and the links are made in the test's own folder.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <future>

#include "tests/cli/tkr20_fixture.h"

namespace tkr::test {
namespace {

using Args = std::vector<std::string>;

class Tkr20SpecialFilesTest : public Tkr20Test {
 protected:
  // A FIFO, a folder and (as root) a node of the kernel's null device, made
  // here with `extension`; never the system's own nodes.
  std::vector<std::string> MakeSpecials(const std::string& extension) {
    std::vector<std::string> paths = {Path("fifo" + extension), Path("folder" + extension)};
    EXPECT_EQ(0, ::mkfifo(paths[0].c_str(), 0644));
    std::filesystem::create_directory(paths[1]);
    const std::string device = Path("device" + extension);
    if (::geteuid() == 0 && ::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
      paths.push_back(device);
    } else {
      std::printf("skipped: character device (needs root)\n");
    }
    return paths;
  }

  // tkr20 with a limit, so a regression that waits on a FIFO fails instead
  // of hanging the run; a writer opened afterwards lets it go on.
  Tkr20Run RunPromptly(const Args& args, const std::string& fifo) {
    auto run = std::async(std::launch::async, [&] { return Run(args); });
    if (run.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
      ADD_FAILURE() << ::testing::PrintToString(args) << " waited on the FIFO";
      const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) ::close(writer);
    }
    return run.get();
  }

  static bool KindKept(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) return false;
    return S_ISFIFO(status.st_mode) || S_ISDIR(status.st_mode) || S_ISCHR(status.st_mode);
  }
};

TEST_F(Tkr20SpecialFilesTest, EveryCommandRefusesWhatIsNoFileWithExitEight) {
  const std::vector<std::string> tkr = MakeSpecials(".tkr");
  const std::vector<std::string> svg = MakeSpecials(".svg");
  for (std::size_t i = 0; i < tkr.size(); ++i) {
    const std::string& path = tkr[i];
    const Args cases[] = {
        {"show", path},
        {"set", path, "rockers=1"},
        {"diff", path, path},
        {"write", path, "--kit", "sim"},
        {"read", "--kit", "sim", "-o", path},
        {"report", path, "-o", Path("report.svg")},
        {"report", "device", "--kit", "sim", "-o", svg[i]},
    };
    for (const Args& args : cases) {
      const Tkr20Run run = RunPromptly(args, tkr[0]);
      EXPECT_EQ(8, run.code) << ::testing::PrintToString(args) << run.err;
      const std::string named = args[0] == "report" && args[1] == "device" ? svg[i] : path;
      EXPECT_NE(std::string::npos, run.err.find(named)) << run.err;
    }
  }
  for (const auto& paths : {tkr, svg}) {
    for (const std::string& path : paths) EXPECT_TRUE(KindKept(path)) << path;
  }
  EXPECT_FALSE(std::filesystem::exists(dir_ / "report.svg"));
  EXPECT_EQ(DefaultBlock(), SwitchBlock()) << "nothing written to the switch";
}

TEST_F(Tkr20SpecialFilesTest, ALinkIsKeptAndItsFileReplacedALinkToNothingIsRefused) {
  std::filesystem::create_symlink("missing.tkr", dir_ / "dangling.tkr");
  const std::string real = WriteTkr("real.tkr", ConfigBlock{});
  std::filesystem::create_symlink("real.tkr", dir_ / "link.tkr");
  EXPECT_EQ(0, Run({"read", "--kit", "sim", "-o", Path("link.tkr")}).code);
  EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "link.tkr"));
  EXPECT_EQ(DefaultBlock(), BlockOfFile(real));

  const Tkr20Run run = Run({"read", "--kit", "sim", "-o", Path("dangling.tkr")});
  EXPECT_EQ(8, run.code);
  EXPECT_NE(std::string::npos, run.err.find("dangling.tkr")) << run.err;
  EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "dangling.tkr"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "missing.tkr"));
}

}  // namespace
}  // namespace tkr::test
