// The rocker frame painted in a real window and checked pixel by pixel.
#include <gtest/gtest.h>

#include "tests/ui/group_box_canvas.h"
#include "ui/picture_box.h"

namespace tkr::test {
namespace {

constexpr COLORREF kBackground = RGB(200, 220, 240);
constexpr COLORREF kTeal = RGB(0, 137, 133);
constexpr int kWidth = 160;
constexpr int kHeight = 90;

TEST(PictureBoxPaint, DrawsOnlyItsOutlineInTheStateColour) {
  struct Case {
    const char* name;
    bool recoloured;  // as the main dialog does at start-up
    bool enabled;
    COLORREF expected;
  };
  const Case cases[] = {
      {"enabled, teal", true, true, kTeal},
      {"disabled, system shadow", true, false, ::GetSysColor(COLOR_BTNSHADOW)},
      {"enabled, not recoloured: grey text colour", false, true, ::GetSysColor(COLOR_GRAYTEXT)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas canvas(kBackground);
    HWND frame = canvas.AddControl(L"STATIC", L"", SS_ETCHEDFRAME, WS_EX_TRANSPARENT,
                                   {30, 20, 30 + kWidth, 20 + kHeight});
    CPictureBox box;
    ASSERT_TRUE(box.SubclassWindow(frame));
    if (c.recoloured) box.m_clrFrame = kTeal;
    box.EnableWindow(c.enabled);
    canvas.Repaint();
    const Pixels pixels = canvas.Capture(frame);

    EXPECT_TRUE(PixelIs(pixels, 80, 0, c.expected));  // top
    EXPECT_TRUE(PixelIs(pixels, 0, 45, c.expected));  // left
    EXPECT_TRUE(PixelIs(pixels, 0, 0, c.expected));
    // Right and bottom lie on width and height, one past the client area.
    EXPECT_TRUE(PixelIs(pixels, kWidth - 1, 45, kBackground));
    EXPECT_TRUE(PixelIs(pixels, 80, kHeight - 1, kBackground));
    // Inside and around, the parent's background shows through untouched.
    EXPECT_EQ(0, (kWidth - 2) * (kHeight - 2) - pixels.Count({1, 1, kWidth - 1, kHeight - 1}, kBackground));
    EXPECT_TRUE(PixelIs(pixels, -1, 45, kBackground));
    EXPECT_TRUE(PixelIs(pixels, 80, -1, kBackground));
  }
}

}  // namespace
}  // namespace tkr::test
