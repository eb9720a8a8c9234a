/*
 * Draws the switch front as SVG text. SwitchPictureElement first describes the key sides, then
 * appends the elements from back to front: background, title, plate, and for each rocker its face
 * followed by its two labels. SVG paints in document order, so moving an append can hide what was
 * drawn before it. Positions come from the geometry header, and the small helpers each return one
 * finished element. Dynamic text is escaped in Attr and the element helpers, so callers pass it
 * raw.
 */
#include "report/switch_picture.h"

#include <array>

#include "config/block_encoding.h"
#include "i18n/string_ids.h"
#include "report/side_texts.h"
#include "report/switch_geometry.h"
#include "report/xml_text.h"

namespace tkr {

namespace {

using picture::Box;

constexpr std::string_view kTeal = "#008985";      // frames in use, as in the window
constexpr std::string_view kSilver = "#C0C0C0";    // frames not in use
constexpr std::string_view kRockerFace = "#E3F1F0";
constexpr std::string_view kInk = "#1A1A1A";
constexpr std::string_view kMuted = "#5F5F5F";
constexpr std::string_view kFontFamily = "Liberation Sans, Arial, Helvetica, sans-serif";

// Characters of the source line that fit the picture's width at its font size.
constexpr std::size_t kSourceCharactersPer100Pixels = 15;  // ~6.7 px a character

// Appended piece by piece: GCC 12 misreads "x" + std::string
// as an overlapping copy.
std::string Attr(std::string_view name, std::string_view value) {
  // The value is escaped here; the name goes in as it is and must be a valid attribute name.
  std::string attribute(" ");
  attribute += name;
  attribute += "=\"";
  attribute += XmlEscape(value);
  attribute += '"';
  return attribute;
}
std::string Attr(std::string_view name, int value) { return Attr(name, std::to_string(value)); }

// The stroke width is text so that it can be a fraction such as "1.5". What is passed as extra
// must be finished attributes from Attr with their leading space, as it is inserted without
// escaping.
std::string Rect(const Box& box, int radius, std::string_view fill, std::string_view stroke,
                 std::string_view strokeWidth, std::string_view extra = {}) {
  return "<rect" + Attr("x", box.x) + Attr("y", box.y) + Attr("width", box.width) + Attr("height", box.height) +
         Attr("rx", radius) + Attr("fill", fill) + Attr("stroke", stroke) +
         Attr("stroke-width", strokeWidth) + std::string(extra) + "/>\n";
}

// Callers fill this by position, as in {15, true, false, colour}, so reordering the fields would
// silently change the styles or break the build.
struct TextStyle {
  int size = 14;
  bool bold = false;
  bool italic = false;
  std::string_view colour = kInk;
  std::string_view anchor = "start";
};

// In SVG, y is the baseline of the text and not its top, and the anchor decides whether x is the
// start or the middle. Attributes left at their default are not written.
std::string Text(int x, int y, std::string_view text, const TextStyle& style) {
  std::string element = "<text" + Attr("x", x) + Attr("y", y) + Attr("font-size", style.size) +
                        Attr("fill", style.colour);
  if (style.bold) element += Attr("font-weight", "bold");
  if (style.italic) element += Attr("font-style", "italic");
  if (style.anchor != "start") element += Attr("text-anchor", style.anchor);
  return element + ">" + XmlEscape(text) + "</text>\n";
}

std::string Line(int x1, int y1, int x2, int y2, std::string_view stroke, std::string_view extra = {}) {
  return "<line" + Attr("x1", x1) + Attr("y1", y1) + Attr("x2", x2) + Attr("y2", y2) + Attr("stroke", stroke) +
         Attr("stroke-width", "1.5") + std::string(extra) + "/>\n";
}

// A small arrow head: up in an A half, down in a B half, showing where to press.
std::string Arrow(int centreX, int tipY, bool up, std::string_view fill) {
  // y grows downwards in SVG, so an upward arrow has its base below the tip: tip 103 gives base
  // 115, while a downward tip at 309 gives base 297.
  const int base = up ? tipY + 12 : tipY - 12;
  const std::string points = std::to_string(centreX) + "," + std::to_string(tipY) + " " +
                             std::to_string(centreX - 10) + "," + std::to_string(base) + " " +
                             std::to_string(centreX + 10) + "," + std::to_string(base);
  return "<polygon" + Attr("points", points) + Attr("fill", fill) + "/>\n";
}

// Draws the face, the line between the halves, and an arrow and a name in each half. The sides
// array must already be filled for both sides of this rocker.
std::string Rocker(bool oneRocker, std::size_t rocker, const std::array<SideTexts, kKeySideCount>& sides) {
  const Box box = picture::RockerBox(oneRocker, rocker);
  const bool bFollows = sides[Index(SideB(rocker))].state == SideState::kFollowsA;
  std::string out = Rect(box, 12, kRockerFace, kTeal, "3");
  const int middle = box.y + picture::kHalfHeight;
  // A B side that follows A gets a dashed grey divider, which shows the two halves acting as one.
  out += Line(box.x + 10, middle, box.Right() - 10, middle, bFollows ? kSilver : kTeal,
              bFollows ? Attr("stroke-dasharray", "4,4") : "");
  for (std::size_t row = 0; row < 2; ++row) {
    const Box half = picture::HalfBox(oneRocker, rocker, row);
    const bool up = row == 0;
    const SideTexts& texts = sides[Index(up ? SideA(rocker) : SideB(rocker))];
    const std::string_view colour = texts.state == SideState::kOwn ? kTeal : kMuted;
    out += Arrow(half.CentreX(), up ? half.y + 22 : half.Bottom() - 22, up, colour);
    // The 9 units push the baseline below the centre of the half, so that the 26-unit letters look
    // centred on it.
    out += Text(half.CentreX(), half.CentreY() + 9, texts.name, {26, true, false, colour, "middle"});
  }
  return out;
}

// Draws the frame, the leader to the rocker half and the lines of text. Sides without settings of
// their own get a dashed frame and only their heading and note.
std::string Label(const SideTexts& texts, const Box& box, const Box& half, bool leftOfPlate) {
  const bool own = texts.state == SideState::kOwn;
  std::string out = Rect(box, 8, "#FFFFFF", own ? kTeal : kSilver, "1.5",
                         own ? std::string() : Attr("stroke-dasharray", "6,4"));
  // The leader is level because LabelBox centres each label on its rocker half: row 0 gives 143
  // for both, row 1 gives 268.
  const int leaderY = box.CentreY();
  const int fromX = leftOfPlate ? box.Right() : box.x;
  const int toX = leftOfPlate ? half.x : half.Right();
  out += Line(fromX, leaderY, toX, leaderY, own ? kTeal : kSilver);
  out += "<circle" + Attr("cx", toX) + Attr("cy", leaderY) + Attr("r", 4) + Attr("fill", own ? kTeal : kSilver) +
         "/>\n";

  const int x = box.x + 14;
  // Baselines run down from the top of the box: with y at 87 they are 113, 139, 162 and 185,
  // inside the bottom edge at 199. A further line would not fit without a higher label box.
  int y = box.y + 26;
  out += Text(x, y, texts.heading, {15, true, false, own ? kTeal : kMuted});
  y += 26;
  if (!own) return out + Text(x, y, texts.note, {15, false, true, kMuted});
  out += Text(x, y, texts.mode, {15, true});
  // Without a setting, the devices line moves up into its place.
  if (!texts.setting.empty()) {
    y += 23;
    out += Text(x, y, texts.settingLabel + " " + texts.setting, {});
  }
  y += 23;
  return out + Text(x, y, texts.devicesLabel + ": " + texts.devices, {});
}

}  // namespace

std::string SwitchPictureElement(const ConfigBlock& block, UiLanguage language, std::string_view source) {
  const bool oneRocker = HasOneRocker(block);
  const std::size_t rockers = oneRocker ? 1 : kRockerCount;
  const int width = picture::Width(oneRocker);
  std::array<SideTexts, kKeySideCount> sides;
  // Describes all sides, also those of a second rocker that is not drawn; the loop below picks
  // what it needs by side index.
  for (KeySide side : kKeySides) sides[Index(side)] = DescribeSide(block, side, language);

  const std::string title =
      "TKR20 \xC2\xB7 " + std::string(TextOf(language, oneRocker ? kStrOneRocker : kStrTwoRockers));
  std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"" + Attr("width", width) +
                    Attr("height", picture::kHeight) +
                    Attr("viewBox", "0 0 " + std::to_string(width) + " " + std::to_string(picture::kHeight)) +
                    Attr("font-family", kFontFamily) + ">\n";
  out += "<title>" + XmlEscape(title) + "</title>\n";
  out += Rect({0, 0, width, picture::kHeight}, 0, "#FFFFFF", "none", "0");
  // The plate has the same place in both picture widths, so its centre serves for the title in
  // either.
  out += Text(picture::kPlate.CentreX(), 36, title, {18, true, false, kInk, "middle"});

  // The shadow is the plate moved by 4 and 5 units; it has to come before the plate, which covers
  // all but its edge.
  const Box shadow = {picture::kPlate.x + 4, picture::kPlate.y + 5, picture::kPlate.width, picture::kPlate.height};
  out += Rect(shadow, 24, "#E2E2E2", "none", "0");
  out += Rect(picture::kPlate, 24, "#FBFBFB", "#A8A8A8", "2");
  for (std::size_t rocker = 0; rocker < rockers; ++rocker) {
    out += Rocker(oneRocker, rocker, sides);
    for (std::size_t row = 0; row < 2; ++row) {
      // A single rocker has its labels in the left column. With two, the column equals the rocker,
      // so the leaders never cross the other rocker.
      const std::size_t column = oneRocker ? 0 : rocker;
      const KeySide side = row == 0 ? SideA(rocker) : SideB(rocker);
      out += Label(sides[Index(side)], picture::LabelBox(column, row), picture::HalfBox(oneRocker, rocker, row),
                   column == 0);
    }
  }

  const std::string sourceLabel = std::string(TextOf(language, kStrReportSource)) + ": ";
  // The share of the line the label and source may fill: 940 * 15 / 100 = 141 characters with two
  // rockers, 610 * 15 / 100 = 91 with one. The label's part is taken off below, and KeepTail keeps
  // the end of the source, where a path has its file name.
  const std::size_t fit = static_cast<std::size_t>(width - 2 * picture::kMargin) * kSourceCharactersPer100Pixels / 100;
  out += Text(picture::kMargin, picture::kHeight - 18, sourceLabel + KeepTail(source, fit - sourceLabel.size()),
              {12, false, false, kMuted});
  return out + "</svg>\n";
}

std::string SwitchPictureDocument(const ConfigBlock& block, UiLanguage language, std::string_view source) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + SwitchPictureElement(block, language, source);
}

}  // namespace tkr
