// Where the picture of the switch front puts things, in SVG user units
// (= pixels when rendered at its own size). Rocker 1's labels sit to the left
// of the plate, rocker 2's to the right; a one-rocker picture has no right column.
#pragma once

#include <cstddef>

namespace tkr::picture {

struct Box {
  int x, y, width, height;
  constexpr int Right() const { return x + width; }
  constexpr int Bottom() const { return y + height; }
  constexpr int CentreX() const { return x + width / 2; }
  constexpr int CentreY() const { return y + height / 2; }
};

inline constexpr int kMargin = 20;
inline constexpr int kHeight = 410;
inline constexpr int kWidthTwoRockers = 980;
inline constexpr int kWidthOneRocker = 650;

inline constexpr Box kPlate = {350, 56, 280, 300};
inline constexpr int kRockerTop = 81;
inline constexpr int kRockerHeight = 250;
inline constexpr int kHalfHeight = kRockerHeight / 2;
inline constexpr Box kRockerOfTwo[2] = {{370, kRockerTop, 110, kRockerHeight}, {500, kRockerTop, 110, kRockerHeight}};
inline constexpr Box kRockerAlone = {400, kRockerTop, 180, kRockerHeight};

// Label boxes: column 0 left of the plate, column 1 right of it; row 0 beside
// the A halves, row 1 beside the B halves.
inline constexpr int kLabelWidth = 300;
inline constexpr int kLabelHeight = 112;
inline constexpr int kLabelColumnX[2] = {kMargin, kPlate.Right() + 30};
constexpr Box LabelBox(std::size_t column, std::size_t row) {
  const int halfCentre = kRockerTop + kHalfHeight / 2 + static_cast<int>(row) * kHalfHeight;
  return {kLabelColumnX[column], halfCentre - kLabelHeight / 2, kLabelWidth, kLabelHeight};
}

constexpr int Width(bool oneRocker) { return oneRocker ? kWidthOneRocker : kWidthTwoRockers; }
constexpr Box RockerBox(bool oneRocker, std::size_t rocker) { return oneRocker ? kRockerAlone : kRockerOfTwo[rocker]; }

// The half of a rocker that key side A (row 0) or B (row 1) presses.
constexpr Box HalfBox(bool oneRocker, std::size_t rocker, std::size_t row) {
  const Box r = RockerBox(oneRocker, rocker);
  return {r.x, r.y + static_cast<int>(row) * kHalfHeight, r.width, kHalfHeight};
}

}  // namespace tkr::picture
