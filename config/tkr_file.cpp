#include "config/tkr_file.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "config/tkr_format.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace tkr {

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Wide names on Windows, so any Unicode path opens.
File OpenFile(const std::filesystem::path& path, bool forWriting) {
#ifdef _WIN32
  return File(_wfopen(path.c_str(), forWriting ? L"wb" : L"rb"));
#else
  return File(std::fopen(path.c_str(), forWriting ? "wb" : "rb"));
#endif
}

std::error_code LastError() {
  const int code = errno;
  return code != 0 ? std::error_code(code, std::generic_category()) : std::make_error_code(std::errc::io_error);
}

TkrFileResult Failure(TkrFileStatus status, std::error_code error) {
  TkrFileResult result;
  result.status = status;
  result.error = error;
  return result;
}

// Data on the disk before the rename makes it visible under the real name.
bool FlushToDisk(std::FILE* file) {
  if (std::fflush(file) != 0) return false;
#ifdef _WIN32
  return _commit(_fileno(file)) == 0;
#else
  return fsync(fileno(file)) == 0;
#endif
}

// Writes the whole file or, once it has been created, removes it again.
std::error_code WriteWhole(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  errno = 0;
  File file = OpenFile(path, true);
  if (!file) return LastError();
  std::error_code error;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() || !FlushToDisk(file.get())) {
    error = LastError();
  }
  if (std::fclose(file.release()) != 0 && !error) error = LastError();
  if (error) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }
  return error;
}

// A fresh name beside the target, so a file of the user's is never the one
// that gets overwritten (or removed after a failure).
std::filesystem::path TemporaryBeside(const std::filesystem::path& path) {
  std::random_device random;
  std::filesystem::path temporary;
  std::error_code ignored;
  do {
    temporary = path;
    temporary += "." + std::to_string(random()) + ".part";
  } while (std::filesystem::exists(temporary, ignored));
  return temporary;
}

}  // namespace

std::string TkrFileResult::Cause() const {
  switch (status) {
    case TkrFileStatus::kOk: return {};
    case TkrFileStatus::kRefusedContent: return "line " + std::to_string(badLine) + " has no second value";
    case TkrFileStatus::kCannotOpen:
    case TkrFileStatus::kCannotWrite: return error.message();
  }
  return {};
}

TkrFileResult SaveTkrFile(const std::filesystem::path& path, const ConfigBlock& block) {
  const std::filesystem::path temporary = TemporaryBeside(path);
  if (std::error_code error = WriteWhole(temporary, FormatTkrFile(block))) {
    return Failure(TkrFileStatus::kCannotWrite, error);
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return Failure(TkrFileStatus::kCannotWrite, error);
  }
  return {};
}

TkrFileResult LoadTkrFile(const std::filesystem::path& path, ConfigBlock& block) {
  errno = 0;
  File file = OpenFile(path, false);
  if (!file) return Failure(TkrFileStatus::kCannotOpen, LastError());

  TkrReader reader(block);
  std::uint8_t buffer[4096];
  while (!reader.Done()) {
    errno = 0;
    const std::size_t count = std::fread(buffer, 1, sizeof buffer, file.get());
    reader.Feed(std::span<const std::uint8_t>(buffer, count));
    if (count < sizeof buffer) {
      if (std::ferror(file.get())) return Failure(TkrFileStatus::kCannotOpen, LastError());
      break;
    }
  }
  const TkrParseResult parsed = reader.Finish();
  if (!parsed.accepted) {
    TkrFileResult result;
    result.status = TkrFileStatus::kRefusedContent;
    result.badLine = parsed.badLine;
    return result;
  }
  block = parsed.block;
  return {};
}

}  // namespace tkr
