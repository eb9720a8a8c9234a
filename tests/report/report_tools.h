// The outside tools the report tests check with, and the configurations they use.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "block/config_block.h"
#include "tests/support/scratch_folder.h"

namespace tkr::testing_report {

using TempFolder = test::ScratchFolder;

void WriteText(const std::filesystem::path& path, std::string_view text);
std::string ReadText(const std::filesystem::path& path);

struct CommandResult {
  int exitCode = -1;
  std::string output;  // stdout and stderr together
};
// Runs `arguments` (each quoted for the shell) and collects what it printed.
CommandResult RunTool(const std::vector<std::string>& arguments);

struct Rgb {
  std::uint8_t r, g, b;
  bool operator==(const Rgb&) const = default;
};
std::string ToString(const Rgb& colour);

struct Raster {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;
  Rgb At(int x, int y) const;
};

struct Rendering {
  CommandResult renderer;        // rsvg-convert's verdict
  std::optional<Raster> raster;  // the pixels when it rendered
};
// Renders an SVG document with rsvg-convert at its own size.
Rendering RenderSvg(std::string_view svg, const TempFolder& folder);

// A block in key-side order from the rocker byte and the address and function
// bytes of 1A, 1B, 2A, 2B; slots 4..15 get bytes of their own, to show they
// are carried.
ConfigBlock MakeBlock(std::uint8_t rocker, const std::uint8_t (&address)[4], const std::uint8_t (&function)[4]);

// The simulator's default switch.
ConfigBlock DefaultBlock();

}  // namespace tkr::testing_report
