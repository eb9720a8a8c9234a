#include "cli/standard_input.h"

#include <array>
#include <streambuf>

namespace tkr::cli {
namespace {

// A stream buffer over the platform's read; istream turns the exception a
// read error throws into badbit.
class StandardInputBuffer : public std::streambuf {
 protected:
  int_type underflow() override {
    const std::size_t count = ReadStandardInput(buffer_.data(), buffer_.size());
    if (count == 0) return traits_type::eof();
    setg(buffer_.data(), buffer_.data(), buffer_.data() + count);
    return traits_type::to_int_type(*gptr());
  }

 private:
  std::array<char, 64 * 1024> buffer_{};
};

class StandardInput : public std::istream {
 public:
  StandardInput() : std::istream(&buffer_) {}

 private:
  StandardInputBuffer buffer_;
};

}  // namespace

std::unique_ptr<std::istream> OpenStandardInput() { return std::make_unique<StandardInput>(); }

}  // namespace tkr::cli
