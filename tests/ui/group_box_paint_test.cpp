// The key-side frame painted in a real window and checked pixel by pixel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/group_box_canvas.h"
#include "ui/own_group_box.h"

namespace tkr::test {
namespace {

// The tests put real group-box buttons on a coloured canvas window, let the control class subclass
// them, repaint and compare single pixels or pixel counts with positions computed here. A test
// first calls Create, then sets colours, look or caption, then calls Render, and only then looks
// up the row of the top line with TopLine, because that row depends on the font height. All
// coordinates are relative to the client area of the box. One m_box serves every case of a loop,
// so loops that need a fresh button destroy the old window before they subclass the next.
constexpr COLORREF kBackground = RGB(200, 220, 240);
constexpr COLORREF kDark = RGB(0, 0, 160);
constexpr COLORREF kLight = RGB(255, 140, 0);
constexpr COLORREF kTeal = RGB(0, 137, 133);
constexpr COLORREF kCaptionRed = RGB(255, 0, 0);
// Size of the box without edge styles. Right-aligned and centred gaps and the far sides are
// computed from it, so the pixel columns in the tables follow a change of width, but the fixed
// ones such as x = 100 must stay inside.
constexpr int kWidth = 200;
constexpr int kHeight = 120;

// Opens the control's members to the tests, as ApplyGroupBoxStyle sees them.
struct ProbeBox : COwnGroupBox {
  using COwnGroupBox::m_bHideCaption;
  using COwnGroupBox::m_clrFrameDark;
  using COwnGroupBox::m_clrFrameLight;
  using COwnGroupBox::m_nFrameStyle;
  using COwnGroupBox::m_nLineWidth;
  using COwnGroupBox::m_rcFrame;
};

// A null font measures with the font the device context comes with; TopLine and the Context cases
// rely on that.
SIZE TextSize(HWND window, HFONT font, const std::wstring& text) {
  HDC dc = ::GetDC(window);
  HGDIOBJ old = font != nullptr ? ::SelectObject(dc, font) : nullptr;
  SIZE size{0, 0};
  ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  // The old font goes back in before the release, so the caller's font is in no device context
  // when it is deleted later.
  if (old != nullptr) ::SelectObject(dc, old);
  ::ReleaseDC(window, dc);
  return size;
}

// An 8 pt font for the screen: ApplyGroupBoxStyle's "Segoe UI", or the
// control's bold "MS Sans Serif" for a caption font set without a description.
HFONT CreatePointFont8(int weight, const wchar_t* face) {
  HDC screen = ::GetDC(nullptr);
  // The negative height asks for the height of the characters, not of the whole cell. At 96 DPI, 8
  // * 96 / 72 is 10.67, which MulDiv rounds to 11, so the height is -11.
  const int height = -::MulDiv(8, ::GetDeviceCaps(screen, LOGPIXELSY), 72);
  ::ReleaseDC(nullptr, screen);
  // The caller owns the font and has to delete it.
  return ::CreateFontW(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_CHARACTER_PRECIS,
                       CLIP_CHARACTER_PRECIS, DEFAULT_QUALITY, 0, face);
}

// Longest horizontal run of pixels matching `colour` inside the rectangle.
int LongestRun(const Pixels& pixels, const RECT& area, COLORREF colour) {
  // The run starts again at 0 in each row and after each other colour, so pixels stacked
  // vertically never add up. A row with two matches, a gap and five matches gives 5.
  int longest = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    int run = 0;
    for (int x = area.left; x < area.right; ++x) {
      run = pixels.At(x, y) == colour ? run + 1 : 0;
      longest = std::max(longest, run);
    }
  }
  return longest;
}

class GroupBoxPaint : public testing::Test {
 protected:
  // A group-box button as a dialog template makes it, subclassed by our class.
  void Create(const std::wstring& caption, DWORD style = 0, DWORD exStyle = 0) {
    m_button = m_canvas.AddControl(L"BUTTON", caption.c_str(), BS_GROUPBOX | style, exStyle,
                                   {20, 30, 20 + kWidth, 30 + kHeight});
    // A failed assertion leaves only this helper, not the test that called it.
    ASSERT_TRUE(m_box.SubclassWindow(m_button));
  }
  Pixels Render() {
    // Members written directly, such as the colours, become visible only through this repaint, so
    // it has to come before the capture.
    m_canvas.Repaint();
    return m_canvas.Capture(m_button);
  }
  // Row of the top line: half the height of the paint context's own font.
  int TopLine() const { return TextSize(m_button, nullptr, L" x ").cy / 2 - 1; }

  Canvas m_canvas{kBackground};
  HWND m_button = nullptr;
  ProbeBox m_box;
};

// One pixel to check. With the top line in row 7, y = -1 and fromTopLine set means row 6; without
// the flag y is the row itself, which suits the sides and the bottom.
struct Expect {
  int x;
  int y;  // relative to the top line when `fromTopLine`
  bool fromTopLine;
  COLORREF colour;
};

// The template style is part of the button when it is created, while the frame style and line
// width are written into the control after subclassing.
struct LookCase {
  const char* name;
  DWORD templateStyle;
  int frameStyle;  // 0: leave what subclassing chose
  int lineWidth;
  std::vector<Expect> expected;
};

// x = 4 lies on the top line left of the caption, y = 60 halfway down the sides.
const LookCase kLooks[] = {
    {"flat", 0, GroupFrameFlat, 1,
     {{4, 0, true, kDark}, {4, -1, true, kBackground}, {4, 1, true, kBackground}, {0, 60, false, kDark},
      {1, 60, false, kBackground}, {100, 60, false, kBackground},
      // The right and bottom sides lie on width and height, one past the client area.
      {kWidth - 1, 60, false, kBackground}, {100, kHeight - 1, false, kBackground}}},
    {"double", 0, GroupFrameDouble, 1,
     {{4, 0, true, kDark}, {4, -1, true, kLight}, {100, -1, true, kLight}, {4, 1, true, kBackground},
      {0, 60, false, kDark}, {1, 60, false, kBackground}, {kWidth - 1, 60, false, kBackground}}},
    {"double, width 3", 0, GroupFrameDouble, 3,
     {{100, -1, true, kDark}, {100, 0, true, kDark}, {100, 1, true, kDark}, {100, -3, true, kLight},
      {100, 2, true, kBackground}, {100, -5, true, kBackground}}},
    {"etched", 0, GroupFrameEtched, 1,
     {{4, 0, true, kDark}, {4, 1, true, kLight}, {0, 60, false, kDark}, {1, 60, false, kLight},
      {2, 60, false, kBackground}, {kWidth - 1, 60, false, kDark}, {kWidth - 2, 60, false, kBackground},
      {100, kHeight - 1, false, kDark}, {100, 60, false, kBackground}}},
    {"etched by default, even from a flat template", BS_FLAT, 0, 1,
     {{4, 0, true, kDark}, {4, 1, true, kLight}, {1, 60, false, kLight}, {kWidth - 1, 60, false, kDark}}},
};

TEST_F(GroupBoxPaint, EachLookDrawsItsLines) {
  for (const LookCase& look : kLooks) {
    SCOPED_TRACE(look.name);
    ::DestroyWindow(m_button);
    Create(L"Schalter 1 A", look.templateStyle);
    // The last case skips this assignment and so checks the look that subclassing picked for a
    // BS_FLAT button.
    if (look.frameStyle != 0) m_box.m_nFrameStyle = look.frameStyle;
    m_box.m_nLineWidth = look.lineWidth;
    m_box.m_clrFrameDark = kDark;
    m_box.m_clrFrameLight = kLight;
    const Pixels pixels = Render();
    // Measured anew for each window, since the offsets in the table count from this row.
    const int y = TopLine();
    for (const Expect& e : look.expected) {
      EXPECT_TRUE(PixelIs(pixels, e.x, e.fromTopLine ? y + e.y : e.y, e.colour));
    }
  }
}

// Selects both how the caption font is set and which font the test measures with: the device
// context's own, the 8 pt Segoe UI or the 8 pt bold MS Sans Serif.
enum class CaptionFont { Context, Styled, BuiltIn };

struct GapCase {
  const char* name;
  std::wstring caption;
  DWORD templateStyle;
  CaptionFont font;  // Styled: through ApplyGroupBoxStyle; BuiltIn: SetCaptionFont(nullptr)
};

// Where the caption gap should start for a caption of width cw.
int ExpectedGapStart(DWORD templateStyle, int cw) {
  // BS_CENTER is BS_LEFT and BS_RIGHT together, so the masked value is compared as a whole;
  // testing for the BS_RIGHT bit alone would take centred for right. With cw = 60 the gap starts
  // at 132 for right, 70 for centred and 8 for left.
  switch (templateStyle & BS_CENTER) {
    case BS_RIGHT: return kWidth - 8 - cw;
    case BS_CENTER: return (kWidth - cw) / 2;
    default: return 8;
  }
}

TEST_F(GroupBoxPaint, TopLineIsInterruptedByTheCaption) {
  const GapCase cases[] = {
      {"left", L"Tastwippe 1 - A", 0, CaptionFont::Context},
      {"empty caption keeps a gap of two spaces", L"", 0, CaptionFont::Context},
      {"right", L"Schalter", BS_RIGHT, CaptionFont::Context},
      {"centred", L"Schalter", BS_CENTER, CaptionFont::Context},
      {"styled: caption font sets the width, the context font the line", L"Tastwippe 2 - B", 0,
       CaptionFont::Styled},
      {"built-in bold caption font", L"Tastwippe 2 - B", 0, CaptionFont::BuiltIn},
  };
  // Both fonts serve all cases and are deleted after the loop. They only measure; the control gets
  // its font through its own calls.
  HFONT styledFont = CreatePointFont8(FW_NORMAL, L"Segoe UI");
  HFONT builtInFont = CreatePointFont8(FW_BOLD, L"MS Sans Serif");
  for (const GapCase& c : cases) {
    SCOPED_TRACE(c.name);
    ::DestroyWindow(m_button);
    Create(c.caption, c.templateStyle);
    // Stays null for the Context cases, which makes TextSize use the device context's font.
    HFONT measureWith = nullptr;
    if (c.font == CaptionFont::Styled) {
      ApplyGroupBoxStyle(m_box, kTeal, kCaptionRed, c.caption);
      measureWith = styledFont;
    } else if (c.font == CaptionFont::BuiltIn) {
      m_box.SetCaptionFont(nullptr);
      measureWith = builtInFont;
    }
    // Read after the styling, which may have changed it. The cases without ApplyGroupBoxStyle keep
    // the colour that subclassing left.
    const COLORREF line = m_box.m_clrFrameDark;
    // The caption is measured with a blank on either side, so an empty one still yields the width
    // of two blanks.
    const int cw = TextSize(m_button, measureWith, L" " + c.caption + L" ").cx;
    const int xs = ExpectedGapStart(c.templateStyle, cw);
    const int xe = xs + cw;
    const Pixels pixels = Render();
    const int y = TopLine();

    EXPECT_TRUE(PixelIs(pixels, xs - 1, y, line));
    EXPECT_TRUE(PixelIs(pixels, xe + 1, y, line));
    // The outermost columns of the gap are left open. With xs = 8 and cw = 100, xe is 108: columns
    // 7 and 109 must be line, 9 to 107 must hold none, and 8 and 108 are not checked.
    EXPECT_EQ(0, pixels.Count({xs + 1, y, xe, y + 1}, line)) << "frame pixels in the gap " << xs << ".." << xe;
  }
  ::DeleteObject(styledFont);
  ::DeleteObject(builtInFont);
}

TEST_F(GroupBoxPaint, RestyledCaptionUsesTheFontOfEachDescription) {
  // The font is kept while the description stays the same; a new one replaces it.
  const std::wstring caption = L"Tastwippe 2 - B";
  HFONT styledFont = CreatePointFont8(FW_NORMAL, L"Segoe UI");
  HFONT builtInFont = CreatePointFont8(FW_BOLD, L"MS Sans Serif");
  // The steps run on one box that is never recreated, so each starts from the font the step before
  // it left. Their order matters: the second repeats a description, the third and fourth change
  // it.
  const struct Step {
    const char* name;
    bool builtIn;
    HFONT font;
  } steps[] = {{"styled", false, styledFont},
               {"styled again", false, styledFont},
               {"built-in", true, builtInFont},
               {"styled after built-in", false, styledFont}};
  Create(caption);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    if (step.builtIn) {
      m_box.SetCaptionFont(nullptr);
    } else {
      ApplyGroupBoxStyle(m_box, kTeal, kCaptionRed, caption);
    }
    // A left-aligned gap starts at 8 whatever the caption width, so 0 will do as the width here.
    const int xs = ExpectedGapStart(0, 0);
    const int xe = xs + TextSize(m_button, step.font, L" " + caption + L" ").cx;
    const Pixels pixels = Render();
    const int y = TopLine();
    // The built-in step expects teal too, because the styled steps before it set the frame colour
    // and SetCaptionFont is not expected to change it. Only the gap's end moves with the font, so
    // the line to its left is not checked.
    EXPECT_TRUE(PixelIs(pixels, xe + 1, y, kTeal)) << "gap end " << xe;
    EXPECT_EQ(0, pixels.Count({xs + 1, y, xe, y + 1}, kTeal)) << "frame pixels in the gap " << xs << ".." << xe;
  }
  ::DeleteObject(styledFont);
  ::DeleteObject(builtInFont);
}

TEST_F(GroupBoxPaint, EnabledAndDisabledColours) {
  struct Case {
    const char* name;
    COLORREF frame;
    bool enabled;
    COLORREF dark;
    COLORREF light;
  };
  // Asked for at run time, since the system colours depend on the desktop's scheme.
  const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
  const COLORREF highlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
  const Case cases[] = {
      {"teal frame, enabled", kTeal, true, kTeal, kTeal},
      {"frame colour 0 means the system colours", 0, true, shadow, highlight},
      {"disabled overrides the teal", kTeal, false, shadow, highlight},
  };
  Create(L"Tastwippe 1 - A");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Colour and enabled state are both set anew in each pass, so no case depends on the one
    // before.
    ApplyGroupBoxStyle(m_box, c.frame, kCaptionRed, L"Tastwippe 1 - A");
    m_box.EnableWindow(c.enabled);
    const Pixels pixels = Render();
    const int y = TopLine();
    EXPECT_TRUE(PixelIs(pixels, 4, y, c.dark));
    // The styled box is expected in the double look, with the light line one row above the dark
    // one. For teal both rows have the same colour.
    EXPECT_TRUE(PixelIs(pixels, 4, y - 1, c.light));
    EXPECT_TRUE(PixelIs(pixels, 0, 60, c.dark));

    const RECT caption{8, y - 8, 120, y + 8};
    if (c.enabled) {
      // Only pixels of exactly this colour count, not edge pixels blended by font smoothing, so a
      // single one is enough.
      EXPECT_GT(pixels.Count(caption, kCaptionRed), 0) << "no caption pixel in the caption colour";
    } else {
      // Embossed: a highlight copy below right of a shadow copy; no caption colour.
      EXPECT_EQ(0, pixels.Count(caption, kCaptionRed));
      EXPECT_GT(pixels.Count(caption, highlight), 0);
      EXPECT_GT(pixels.Count({16, y - 8, 120, y + 8}, shadow), 0);
    }
  }
}

TEST_F(GroupBoxPaint, ExtendedStyleBitsHideTheCaptionButKeepTheGap) {
  struct Case {
    DWORD exStyle;
    bool hidden;
  };
  const Case cases[] = {{0, false}, {WS_EX_TOOLWINDOW, true}, {WS_EX_MDICHILD, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "extended style 0x" << std::hex << c.exStyle);
    ::DestroyWindow(m_button);
    // Create would subclass at once. Here the extended style has to be in place first, so that the
    // control already finds the bits when it is attached.
    m_button = m_canvas.AddControl(L"BUTTON", L"Schalter 1 A", BS_GROUPBOX, 0, {20, 30, 220, 150});
    // Set after creation: the MDI-child bit cannot be given to CreateWindowEx outside MDI.
    ::SetWindowLongPtrW(m_button, GWL_EXSTYLE, static_cast<LONG_PTR>(c.exStyle));
    ASSERT_TRUE(m_box.SubclassWindow(m_button));
    // The text is counted as pure black, so the frame gets a colour that cannot be mistaken for
    // it.
    m_box.m_clrFrameDark = kDark;
    const Pixels pixels = Render();
    const int y = TopLine();
    const int textPixels = pixels.Count({8, y - 8, 100, y + 8}, RGB(0, 0, 0));
    EXPECT_EQ(c.hidden, textPixels == 0) << textPixels << " black caption pixels";
    // A hidden caption must still interrupt the line. The columns 12 to 59 lie inside the gap that
    // this caption's width leaves.
    EXPECT_EQ(0, pixels.Count({12, y, 60, y + 1}, kDark)) << "the gap is gone";
  }
}

TEST_F(GroupBoxPaint, FrameRectangleFollowsTheExtendedEdgeStyles) {
  // Insets from the window rectangle, with Wine's 2-pixel edges and 1-pixel borders.
  struct Case {
    DWORD exStyle;
    RECT expected;  // right and bottom relative to the window's width and height
  };
  // With WS_EX_CLIENTEDGE, for example, the expected frame is 0, 1, 195, 115 in a window of 200 by
  // 120.
  const Case cases[] = {
      {0, {0, 0, 0, 0}},
      {WS_EX_STATICEDGE, {0, 1, -3, -3}},
      {WS_EX_CLIENTEDGE, {0, 1, -5, -5}},
      {WS_EX_DLGMODALFRAME, {0, 1, -7, -7}},
      {WS_EX_DLGMODALFRAME | WS_EX_CLIENTEDGE, {0, 2, -11, -12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "extended style 0x" << std::hex << c.exStyle);
    ::DestroyWindow(m_button);
    Create(L"Schalter", 0, c.exStyle);
    // Read without a Render, so the rectangle has to be ready when SubclassWindow returns.
    const RECT& actual = m_box.m_rcFrame;
    const RECT expected{c.expected.left, c.expected.top, kWidth + c.expected.right, kHeight + c.expected.bottom};
    EXPECT_TRUE(::EqualRect(&actual, &expected))
        << "expected " << expected.left << "," << expected.top << "," << expected.right << "," << expected.bottom
        << " actual " << actual.left << "," << actual.top << "," << actual.right << "," << actual.bottom;
  }
}

TEST_F(GroupBoxPaint, AmpersandUnderlinesTheNextLetterInBothStates) {
  struct Case {
    const wchar_t* caption;
    bool enabled;
    bool underline;
  };
  const Case cases[] = {{L"&W", true, true}, {L"&W", false, true}, {L"W&&", true, false}};
  const COLORREF highlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
  Create(L"W");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "caption " << testing::PrintToString(std::wstring(c.caption))
                                    << (c.enabled ? " enabled" : " disabled"));
    ApplyGroupBoxStyle(m_box, kTeal, kCaptionRed, c.caption);
    m_box.EnableWindow(c.enabled);
    const Pixels pixels = Render();
    const int y = TopLine();
    // The bottom is exclusive, so the search includes row y + 8, one row more than the caption
    // areas of the other tests, to take in an underline below the letters.
    const int run = LongestRun(pixels, {8, y - 8, 60, y + 9}, c.enabled ? kCaptionRed : highlight);
    // The strokes of a W are slanted, so in an enabled box a run of six caption pixels means an
    // underline. The doubled ampersand is drawn as a character and must stay below that length.
    EXPECT_EQ(c.underline, run >= 6) << "longest horizontal run of caption pixels: " << run;
  }
}

// The button's own drawing (on enabling, on a new text) would cover ours, so
// its colour request, reflected by the parent, makes the parent repaint all.
TEST_F(GroupBoxPaint, ReflectedColourRequestRepaintsTheParentAndGivesNoBrush) {
  Create(L"Tastwippe 1 - A");
  for (const UINT request : {WM_CTLCOLORBTN, WM_CTLCOLORSTATIC}) {
    SCOPED_TRACE(request == WM_CTLCOLORBTN ? "button colour" : "static colour");
    // Leaves nothing to repaint, which the assertion below confirms. A leftover update region
    // would let the later check pass without the request having done anything.
    Render();
    RECT pending{};
    ASSERT_FALSE(::GetUpdateRect(m_canvas.Window(), &pending, FALSE));
    HDC dc = ::GetDC(m_button);
    // Sent straight to the button in its reflected form, as if the parent had handed the request
    // back.
    const LRESULT brush = ::SendMessageW(m_button, win::ReflectedMessage(request),
                                         reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(m_button));
    ::ReleaseDC(m_button, dc);
    EXPECT_EQ(0, brush);
    RECT client{};
    ::GetClientRect(m_canvas.Window(), &client);
    // With FALSE the query erases nothing and leaves the region pending; the Render of the next
    // pass clears it.
    ASSERT_TRUE(::GetUpdateRect(m_canvas.Window(), &pending, FALSE));
    EXPECT_TRUE(::EqualRect(&pending, &client)) << "pending " << pending.right << "x" << pending.bottom;
  }
}

}  // namespace
}  // namespace tkr::test
