#include "report/switch_picture.h"

#include <gtest/gtest.h>

#include "report/switch_geometry.h"
#include "tests/report/report_tools.h"

namespace tkr::test {
namespace {

using namespace testing_report;
namespace pic = picture;

constexpr Rgb kRockerFace = {0xE3, 0xF1, 0xF0};
constexpr Rgb kPlate = {0xFB, 0xFB, 0xFB};
constexpr Rgb kBackground = {0xFF, 0xFF, 0xFF};

// A point inside a rocker's half that no text or arrow covers.
constexpr int FreeX(const pic::Box& box) { return box.x + 10; }
constexpr int FreeY(const pic::Box& box) { return box.y + 40; }

#define EXPECT_PIXEL(raster, x, y, colour) \
  EXPECT_EQ(ToString(colour), ToString((raster).At(x, y))) << "at " << (x) << "," << (y)

const ConfigBlock kOneRocker = MakeBlock(1, {0xFF, 0x0A, 0xFF, 0xFF}, {0x02, 0x03, 0x02, 0x02});

TEST(SwitchPicture, TwoRockersRenderAsTwo) {
  TempFolder folder;
  const Rendering rendering = RenderSvg(SwitchPictureDocument(DefaultBlock(), UiLanguage::German, "x.tkr"), folder);
  ASSERT_EQ(0, rendering.renderer.exitCode) << rendering.renderer.output;
  ASSERT_TRUE(rendering.raster);
  const Raster& raster = *rendering.raster;
  EXPECT_EQ(pic::kWidthTwoRockers, raster.width);
  EXPECT_EQ(pic::kHeight, raster.height);
  for (std::size_t rocker = 0; rocker < 2; ++rocker) {
    for (std::size_t row = 0; row < 2; ++row) {
      const pic::Box half = pic::HalfBox(false, rocker, row);
      EXPECT_PIXEL(raster, FreeX(half), FreeY(half), kRockerFace);
    }
  }
  // Between the two rockers lies the plate.
  EXPECT_PIXEL(raster, pic::kRockerOfTwo[0].Right() + 10, FreeY(pic::kRockerOfTwo[0]), kPlate);
  // Rocker 2's labels are drawn right of the plate (their frames' left edge).
  const pic::Box label = pic::LabelBox(1, 0);
  EXPECT_NE(ToString(kBackground), ToString(raster.At(label.x, label.CentreY() + 20)));
}

TEST(SwitchPicture, OneRockerRendersAsOneAndHasNoSecondColumn) {
  TempFolder folder;
  const Rendering rendering = RenderSvg(SwitchPictureDocument(kOneRocker, UiLanguage::English, "x.tkr"), folder);
  ASSERT_EQ(0, rendering.renderer.exitCode) << rendering.renderer.output;
  ASSERT_TRUE(rendering.raster);
  const Raster& raster = *rendering.raster;
  EXPECT_EQ(pic::kWidthOneRocker, raster.width);
  EXPECT_PIXEL(raster, FreeX(pic::kRockerAlone), FreeY(pic::kRockerAlone), kRockerFace);
  // The rocker is one piece across the middle of the plate ...
  EXPECT_PIXEL(raster, pic::kPlate.CentreX(), FreeY(pic::kRockerAlone), kRockerFace);
  // ... and where the first of two rockers would start, the plate shows.
  EXPECT_PIXEL(raster, FreeX(pic::kRockerOfTwo[0]), FreeY(pic::kRockerOfTwo[0]), kPlate);
  const std::string svg = SwitchPictureDocument(kOneRocker, UiLanguage::English, "x.tkr");
  EXPECT_EQ(std::string::npos, svg.find("Rocker 2")) << svg;
  EXPECT_EQ(std::string::npos, svg.find(">2A<"));
}

struct LanguageCase {
  UiLanguage language;
  std::vector<std::string_view> texts;  // as they stand in the SVG's text elements
};

TEST(SwitchPicture, LabelsEveryKeySideInBothLanguages) {
  const LanguageCase cases[] = {
      {UiLanguage::German,
       {">TKR20 \xC2\xB7 2 Tastwippen<", ">Tastwippe 1 - A<", ">DIMMEN 2-Tast-Bedienung<", ">Ger\xC3\xA4te: Alle<",
        ">Tastwippe 1 - B<", ">folgt Seite A<", ">Tastwippe 2 - A<", ">SZENE aufrufen<", ">Szene: Gehe zu 3<",
        ">Ger\xC3\xA4te: Gruppe 2<", ">Tastwippe 2 - B<", ">Fester Dimmwert<", ">Dimmwert: 50 %<",
        ">Ger\xC3\xA4te: Einzeln 5<", ">1A<", ">1B<", ">2A<", ">2B<", ">Quelle: B\xC3\xBCro.tkr<"}},
      {UiLanguage::English,
       {">TKR20 \xC2\xB7 2 rockers<", ">Rocker 1 - A<", ">DIMMING 2-Button-Operation<", ">Devices: All<",
        ">Rocker 1 - B<", ">follows side A<", ">Rocker 2 - A<", ">GO to scene<", ">Scene: Go to 3<",
        ">Devices: Group 2<", ">Rocker 2 - B<", ">OUTPUT set value<", ">Dim value: 50 %<", ">Devices: Single 5<",
        ">Source: B\xC3\xBCro.tkr<"}},
  };
  for (const LanguageCase& c : cases) {
    const std::string svg = SwitchPictureDocument(DefaultBlock(), c.language, "B\xC3\xBCro.tkr");
    for (std::string_view text : c.texts) EXPECT_NE(std::string::npos, svg.find(text)) << text << "\n" << svg;
  }
}

TEST(SwitchPicture, MarkupInAFileNameStaysText) {
  const std::string name = "/tmp/a&b <c> \"d\" 'e'.tkr";
  const std::string svg = SwitchPictureDocument(DefaultBlock(), UiLanguage::German, name);
  EXPECT_NE(std::string::npos, svg.find("a&amp;b &lt;c&gt; &quot;d&quot; &#39;e&#39;.tkr"));
  TempFolder folder;
  WriteText(folder.path() / "p.svg", svg);
  const CommandResult parsed = RunTool({TKR_XMLLINT, "--noout", (folder.path() / "p.svg").string()});
  EXPECT_EQ(0, parsed.exitCode) << parsed.output;
  EXPECT_EQ(0, RenderSvg(svg, folder).renderer.exitCode);
}

TEST(SwitchPicture, AVeryLongSourceKeepsItsEndWithinThePicture) {
  const std::string name = "/" + std::string(400, 'x') + "/Halle 3.tkr";
  const std::string svg = SwitchPictureDocument(kOneRocker, UiLanguage::German, name);
  EXPECT_EQ(std::string::npos, svg.find(std::string(200, 'x')));
  EXPECT_NE(std::string::npos, svg.find(">Quelle: \xE2\x80\xA6xxx")) << svg;
  EXPECT_NE(std::string::npos, svg.find("xxx/Halle 3.tkr<"));
}

TEST(SwitchPicture, IsPlainSvgWithoutScriptsStylesOrReferences) {
  const std::string svg = SwitchPictureDocument(DefaultBlock(), UiLanguage::German, "x.tkr");
  EXPECT_EQ(0u, svg.find("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                         "version=\"1.1\""));
  for (std::string_view banned : {"<script", "<style", "href", "url(", "<image", "<foreignObject", "onload",
                                  "<!ENTITY", "<!DOCTYPE"}) {
    EXPECT_EQ(std::string::npos, svg.find(banned)) << banned;
  }
  EXPECT_EQ(svg.find("http"), svg.find("http://www.w3.org/2000/svg")) << "only the namespace names a web address";
  EXPECT_EQ(std::string::npos, svg.find("http", svg.find("http") + 1));
}

}  // namespace
}  // namespace tkr::test
