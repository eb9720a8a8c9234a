/*
 * Wraps the command-line tools and test data that the report tests rely on. RenderSvg is the main
 * path: it writes the SVG to the scratch folder, has rsvg-convert turn it into a PNG, asks
 * ImageMagick for the size and then for raw RGB bytes, and loads those into a Raster. Every tool
 * goes through RunTool, and any failing stage leaves the raster empty instead of throwing. The
 * file names are fixed, so a second rendering in the same folder overwrites the first.
 */
#include "tests/report/report_tools.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sys/wait.h>

#include "sim/setup.h"

namespace tkr::testing_report {

namespace fs = std::filesystem;

void WriteText(const fs::path& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

namespace {

std::string ShellQuoted(std::string_view argument) {
  std::string quoted = "'";
  // Nothing can be escaped inside single quotes, so a quote closes the string, adds an escaped
  // quote and reopens it: a'b becomes 'a'\''b'.
  for (char c : argument) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

CommandResult RunTool(const std::vector<std::string>& arguments) {
  std::string command;
  for (const std::string& argument : arguments) command += ShellQuoted(argument) + " ";
  command += "2>&1";
  CommandResult result;
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  char buffer[4096];
  std::size_t count;
  while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, count);
  // The output is read to its end first; waiting for a child that is blocked on a full pipe would
  // never finish.
  const int status = ::pclose(pipe);
  // A tool ended by a signal has no exit code and reports -1, the same as a pipe that could not be
  // opened.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::string ToString(const Rgb& colour) {
  char text[16];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", colour.r, colour.g, colour.b);
  return text;
}

Rgb Raster::At(int x, int y) const {
  const auto row = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
  // Three bytes a pixel, rows without padding: in a picture 980 wide, (380, 121) starts at (121 *
  // 980 + 380) * 3 = 356880. The caller must keep x and y inside the picture.
  const std::size_t at = (row + static_cast<std::size_t>(x)) * 3;
  return {rgb[at], rgb[at + 1], rgb[at + 2]};
}

namespace {

// "980 410" from ImageMagick's identify format.
std::optional<std::pair<int, int>> SizeOf(const fs::path& png) {
  const CommandResult size = RunTool({TKR_CONVERT, png.string(), "-format", "%w %h", "info:"});
  int width = 0;
  int height = 0;
  if (size.exitCode != 0 || std::sscanf(size.output.c_str(), "%d %d", &width, &height) != 2) return std::nullopt;
  return std::pair{width, height};
}

}  // namespace

Rendering RenderSvg(std::string_view svg, const TempFolder& folder) {
  const fs::path source = folder.path() / "picture.svg";
  const fs::path png = folder.path() / "picture.png";
  const fs::path raw = folder.path() / "picture.rgb";
  WriteText(source, svg);
  Rendering rendering;
  rendering.renderer = RunTool({TKR_RSVG_CONVERT, source.string(), "-o", png.string()});
  if (rendering.renderer.exitCode != 0) return rendering;
  const auto size = SizeOf(png);
  // Flattened on white, 8 bits a channel, no header.
  if (!size || RunTool({TKR_CONVERT, png.string(), "-background", "white", "-flatten", "-depth", "8",
                        "rgb:" + raw.string()}).exitCode != 0) {
    return rendering;
  }
  const std::string bytes = ReadText(raw);
  Raster raster{size->first, size->second, std::vector<std::uint8_t>(bytes.begin(), bytes.end())};
  // The raw file has no header to confirm its size, so the byte count must match: 980 x 410 needs
  // 1205400 bytes.
  if (raster.rgb.size() != static_cast<std::size_t>(raster.width) * static_cast<std::size_t>(raster.height) * 3) {
    return rendering;
  }
  rendering.raster = std::move(raster);
  return rendering;
}

ConfigBlock MakeBlock(std::uint8_t rocker, const std::uint8_t (&address)[4], const std::uint8_t (&function)[4]) {
  ConfigBlock block{};
  block[kRockerByteIndex] = rocker;
  for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
    // The filler depends on the slot, so slot 4 holds 0xA4 and 0x14, and a swapped slot shows.
    block[AddressByteIndex(slot)] = slot < 4 ? address[slot] : static_cast<std::uint8_t>(0xA0 + slot);
    block[FunctionByteIndex(slot)] = slot < 4 ? function[slot] : static_cast<std::uint8_t>(0x10 + slot);
  }
  return block;
}

ConfigBlock DefaultBlock() { return ToKeySideOrder(sim::DefaultMemory()); }

}  // namespace tkr::testing_report
