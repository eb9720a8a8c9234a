/*
 * Checks the SVG picture of a switch in two ways: as pixels, after RenderSvg has drawn it, and as
 * text, by searching the document string. The pixel tests probe single points to tell a two-rocker
 * plate from a one-rocker plate. The text tests cover labels in both languages, escaping and
 * shortening of the source name, and the absence of scripts, styles and outside references.
 * Rendering needs the external tools, and each test that renders has a scratch folder of its own.
 */
#include "report/switch_picture.h"

#include <gtest/gtest.h>

#include "tests/report/report_tools.h"

namespace tkr::test {
namespace {

using namespace testing_report;

constexpr Rgb kRockerFace = {0xE3, 0xF1, 0xF0};
constexpr Rgb kPlate = {0xFB, 0xFB, 0xFB};
constexpr Rgb kBackground = {0xFF, 0xFF, 0xFF};

// Rocker byte 1 makes this a one-rocker switch, so the bytes given for 2A and 2B must not show up
// in the picture.
const ConfigBlock kOneRocker = MakeBlock(1, {0xFF, 0x0A, 0xFF, 0xFF}, {0x02, 0x03, 0x02, 0x02});

// A point of the rendered picture, written out: where it lies and the colour
// it must have there (a free spot of a rocker half, away from text and arrows).
struct Probe {
  const char* what;
  int x, y;
  Rgb colour;
};

void ExpectProbes(const Raster& raster, std::initializer_list<Probe> probes) {
  for (const Probe& probe : probes) {
    // Compared as text so that a failure prints colours like #E3F1F0. The match is exact, so a
    // probe on a blended edge or on lettering would fail.
    EXPECT_EQ(ToString(probe.colour), ToString(raster.At(probe.x, probe.y)))
        << probe.what << " at " << probe.x << "," << probe.y;
  }
}

TEST(SwitchPicture, TwoRockersRenderAsTwo) {
  TempFolder folder;
  const Rendering rendering = RenderSvg(SwitchPictureDocument(DefaultBlock(), UiLanguage::German, "x.tkr"), folder);
  ASSERT_EQ(0, rendering.renderer.exitCode) << rendering.renderer.output;
  // Exit code 0 covers only the SVG renderer; the raster is still missing if reading the size or
  // converting the pixels failed, and it is dereferenced next.
  ASSERT_TRUE(rendering.raster);
  const Raster& raster = *rendering.raster;
  EXPECT_EQ(980, raster.width);
  EXPECT_EQ(410, raster.height);
  ExpectProbes(raster, {
                           {"1A", 380, 121, kRockerFace},
                           {"1B", 380, 246, kRockerFace},
                           {"2A", 510, 121, kRockerFace},
                           {"2B", 510, 246, kRockerFace},
                           {"the plate between the rockers", 490, 121, kPlate},
                           {"left of the plate", 340, 121, kBackground},
                       });
  // Rocker 2's labels are drawn right of the plate (their frames' left edge).
  EXPECT_NE(ToString(kBackground), ToString(raster.At(660, 163)));
}

TEST(SwitchPicture, OneRockerRendersAsOneAndHasNoSecondColumn) {
  TempFolder folder;
  const Rendering rendering = RenderSvg(SwitchPictureDocument(kOneRocker, UiLanguage::English, "x.tkr"), folder);
  ASSERT_EQ(0, rendering.renderer.exitCode) << rendering.renderer.output;
  ASSERT_TRUE(rendering.raster);
  const Raster& raster = *rendering.raster;
  // Without the second label column the picture is 330 pixels narrower than the 980 of two
  // rockers.
  EXPECT_EQ(650, raster.width);
  EXPECT_EQ(410, raster.height);
  // Two of these points also appear in the two-rocker test with the colours the other way round:
  // (490, 121) is plate there and rocker here, (380, 121) is rocker there and plate here.
  ExpectProbes(raster, {
                           {"the rocker's A half", 410, 121, kRockerFace},
                           {"the rocker's B half", 410, 246, kRockerFace},
                           {"the rocker, one piece across the middle of the plate", 490, 121, kRockerFace},
                           {"where the first of two rockers would start", 380, 121, kPlate},
                       });
  const std::string svg = SwitchPictureDocument(kOneRocker, UiLanguage::English, "x.tkr");
  // The pixels cannot show that no stray label was written, so the document text is searched as
  // well.
  EXPECT_EQ(std::string::npos, svg.find("Rocker 2")) << svg;
  EXPECT_EQ(std::string::npos, svg.find(">2A<"));
}

struct LanguageCase {
  UiLanguage language;
  // The > and < around each text tie it to a whole element: ">Scene: Go to 3<" fails if anything
  // stands before or after it.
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
    // Each text only has to occur somewhere; order and position are not checked here.
    for (std::string_view text : c.texts) EXPECT_NE(std::string::npos, svg.find(text)) << text << "\n" << svg;
  }
}

TEST(SwitchPicture, MarkupInAFileNameStaysText) {
  const std::string name = "/tmp/a&b <c> \"d\" 'e'.tkr";
  const std::string svg = SwitchPictureDocument(DefaultBlock(), UiLanguage::German, name);
  // All five characters that XML reserves are replaced, quotes included, so the name would also
  // hold inside an attribute.
  EXPECT_NE(std::string::npos, svg.find("a&amp;b &lt;c&gt; &quot;d&quot; &#39;e&#39;.tkr"));
  TempFolder folder;
  WriteText(folder.path() / "p.svg", svg);
  // xmllint exits with a non-zero code when the document is not well-formed, which a search for
  // the escaped name alone could miss.
  const CommandResult parsed = RunTool({TKR_XMLLINT, "--noout", (folder.path() / "p.svg").string()});
  EXPECT_EQ(0, parsed.exitCode) << parsed.output;
  // RenderSvg writes picture.svg, so it does not touch p.svg in the same folder.
  EXPECT_EQ(0, RenderSvg(svg, folder).renderer.exitCode);
}

TEST(SwitchPicture, AVeryLongSourceKeepsItsEndWithinThePicture) {
  const std::string name = "/" + std::string(400, 'x') + "/Halle 3.tkr";
  const std::string svg = SwitchPictureDocument(kOneRocker, UiLanguage::German, name);
  // The name holds a run of 400 x, so finding no run of 200 proves that it was cut well down.
  EXPECT_EQ(std::string::npos, svg.find(std::string(200, 'x')));
  // The bytes E2 80 A6 are the ellipsis that marks the cut; it stands directly after the label, so
  // the start of the path is what goes.
  EXPECT_NE(std::string::npos, svg.find(">Quelle: \xE2\x80\xA6xxx")) << svg;
  EXPECT_NE(std::string::npos, svg.find("xxx/Halle 3.tkr<"));
}

TEST(SwitchPicture, IsPlainSvgWithoutScriptsStylesOrReferences) {
  const std::string svg = SwitchPictureDocument(DefaultBlock(), UiLanguage::German, "x.tkr");
  // Position 0 matters: an XML declaration is valid only at the very start of a document.
  EXPECT_EQ(0u, svg.find("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                         "version=\"1.1\""));
  for (std::string_view banned : {"<script", "<style", "href", "url(", "<image", "<foreignObject", "onload",
                                  "<!ENTITY", "<!DOCTYPE"}) {
    EXPECT_EQ(std::string::npos, svg.find(banned)) << banned;
  }
  EXPECT_EQ(svg.find("http"), svg.find("http://www.w3.org/2000/svg")) << "only the namespace names a web address";
  // The search resumes one character past the first hit, so a second address anywhere later would
  // be found.
  EXPECT_EQ(std::string::npos, svg.find("http", svg.find("http") + 1));
}

}  // namespace
}  // namespace tkr::test
