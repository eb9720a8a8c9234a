// A fresh folder of a test's own, removed with all it holds when the test
// ends, and the whole-file reads and writes that file tests check with.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace tkr::test {

class ScratchFolder {
 public:
  explicit ScratchFolder(std::string_view prefix = "tkr-test")
      : path_(std::filesystem::temp_directory_path() /
              (std::string(prefix) + "-" + std::to_string(std::random_device{}()))) {
    Empty();
  }
  ~ScratchFolder() {
    std::error_code ignored;
    // A test may have taken the write right away to see a save refused.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Back to an empty folder, for the next case of a table.
  void Empty() const {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
    std::filesystem::create_directories(path_);
  }

 private:
  std::filesystem::path path_;
};

// The names in `folder`, sorted, to see what an operation left behind.
inline std::vector<std::filesystem::path> NamesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

inline std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteAll(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace tkr::test
