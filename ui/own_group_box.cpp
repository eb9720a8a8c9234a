/*
 * Paints a group-box button itself: a frame outline interrupted by a caption, using colours,
 * width, alignment and font kept in members. PreSubclassWindow takes the caption, alignment and
 * frame rectangle from the control; SetCaptionFont, SetCaption and ApplyGroupBoxStyle replace the
 * look later. OnPaint reads that state afresh, measures the caption to find the gap, lets
 * FrameLines build a dark and a light path, and strokes both before writing the caption. WM_PAINT
 * does not reach the button's default procedure.
 */
#include "ui/own_group_box.h"

#include <cstdlib>
#include <cwchar>
#include <vector>

#include "platform/gdi_objects.h"

namespace tkr {

namespace {

struct PathStep {
  bool move;  // start a new polyline here instead of drawing to the point
  int x;
  int y;
};
using Path = std::vector<PathStep>;

// The frame as one polyline that starts and ends at the caption gap:
// from the gap to the left side, down, across the bottom, up the right side
// and back along the top to the other end of the gap.
Path Outline(int xs, int xe, int y, int left, int bottom, int right) {
  return {{true, xs, y},          {false, left, y},  {false, left, bottom},
          {false, right, bottom}, {false, right, y}, {false, xe, y}};
}

struct FramePaths {
  Path dark;
  Path light;
};

// `y` is the height of the top line, `xs` and `xe` are the ends of the caption gap, and `w` is the
// line width, which also serves as the offset between the two lines.
FramePaths FrameLines(int look, const RECT& f, int y, int xs, int xe, int w) {
  const int l = f.left, r = f.right, b = f.bottom;
  switch (look) {
    case GroupFrameFlat:
      return {Outline(xs, xe, y, l, b, r), {}};
    case GroupFrameDouble:
      // The light outline lies one width outside the dark one on all four sides: with w = 1 and a
      // left side at 10, dark runs at 10 and light at 9.
      return {Outline(xs, xe, y, l, b, r), Outline(xs, xe, y - w, l - w, b + w, r + w)};
    default:  // etched: the light line runs one width inside the dark one
      // Three strokes: the light line lies inside the dark one at the top and left, but outside it
      // at the bottom and right, where dark is drawn at b - w and r - w.
      return {Outline(xs, xe, y, l, b - w, r - w),
              {{true, xs, y + w},
               {false, l + w, y + w},
               {false, l + w, b - 2 * w},
               {true, l + w, b},
               {false, r, b},
               {false, r, y + w},
               {true, r - 2 * w, y + w},
               {false, xe, y + w}}};
  }
}

HPEN CreateFramePen(COLORREF colour, int width) {
  const LOGBRUSH brush{BS_SOLID, colour, 0};
  return ::ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_SQUARE | PS_JOIN_ROUND,
                        static_cast<DWORD>(width), &brush, 0, nullptr);
}

// Leaves `pen` selected, so the caller must select another pen before deleting it. A path has to
// begin with a move, or its first line would start at the context's current position.
void DrawPath(HDC dc, HPEN pen, const Path& path) {
  if (path.empty()) return;
  ::SelectObject(dc, pen);
  for (const PathStep& step : path) {
    if (step.move) {
      ::MoveToEx(dc, step.x, step.y, nullptr);
    } else {
      ::LineTo(dc, step.x, step.y);
    }
  }
}

SIZE MeasureText(HDC dc, const std::wstring& text) {
  SIZE size{0, 0};
  ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  return size;
}

LOGFONTW DefaultCaptionFont() { return win::CharacterFontDescription(80, FW_BOLD, L"MS Sans Serif"); }

// Compared field by field because characters after the face name's terminator may differ between
// equal fonts; wcsncmp stops at the terminator.
bool SameFont(const LOGFONTW& a, const LOGFONTW& b) {
  return a.lfHeight == b.lfHeight && a.lfWidth == b.lfWidth && a.lfEscapement == b.lfEscapement &&
         a.lfOrientation == b.lfOrientation && a.lfWeight == b.lfWeight && a.lfItalic == b.lfItalic &&
         a.lfUnderline == b.lfUnderline && a.lfStrikeOut == b.lfStrikeOut && a.lfCharSet == b.lfCharSet &&
         a.lfOutPrecision == b.lfOutPrecision && a.lfClipPrecision == b.lfClipPrecision &&
         a.lfQuality == b.lfQuality && a.lfPitchAndFamily == b.lfPitchAndFamily &&
         std::wcsncmp(a.lfFaceName, b.lfFaceName, LF_FACESIZE) == 0;
}

// Pixels per logical inch of the screen; fixed for the process, which is
// DPI-aware by its manifest.
int ScreenDpiY() {
  static const int dpiY = [] {
    HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    return dpi;
  }();
  return dpiY;
}

// Moves left and right inwards by dx, top and bottom by dy.
void Shrink(RECT& rc, int dx, int dy) { ::InflateRect(&rc, -dx, -dy); }

}  // namespace

COwnGroupBox::COwnGroupBox()
    : m_clrFrameDark(::GetSysColor(COLOR_BTNSHADOW)),
      m_clrFrameLight(::GetSysColor(COLOR_BTNHIGHLIGHT)),
      m_clrFrameDarkDisabled(::GetSysColor(COLOR_BTNSHADOW)),
      m_clrFrameLightDisabled(::GetSysColor(COLOR_BTNHIGHLIGHT)) {}

COwnGroupBox::~COwnGroupBox() {
  m_pCaptionFont.reset();
  m_strCaption.clear();
}

void COwnGroupBox::PreSubclassWindow() {
  m_strCaption = GetWindowText();

  const LONG_PTR style = ::GetWindowLongPtrW(m_hWnd, GWL_STYLE);
  // BS_CENTER is BS_LEFT and BS_RIGHT combined, so it serves as the mask for both bits; with
  // neither bit set the caption goes left.
  switch (style & BS_CENTER) {
    case BS_RIGHT: m_nCaptionAlign = BS_RIGHT; break;
    case BS_CENTER: m_nCaptionAlign = BS_CENTER; break;
    default: m_nCaptionAlign = BS_LEFT; break;
  }

  ::GetWindowRect(m_hWnd, &m_rcFrame);
  ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&m_rcFrame), 2);

  // In client coordinates the window rectangle of a bordered control starts left of and above
  // zero. Each border style found below moves the frame inwards, and the insets add up when
  // several are set.
  const LONG_PTR exStyle = ::GetWindowLongPtrW(m_hWnd, GWL_EXSTYLE);
  const bool modalFrame = (exStyle & WS_EX_DLGMODALFRAME) != 0;
  if (modalFrame) {
    // With an edge width of 2 the left side moves in by 4 and back out by 1, so 3 in all, while
    // the right side moves in by the full 4.
    Shrink(m_rcFrame, 2 * ::GetSystemMetrics(SM_CXEDGE), 2 * ::GetSystemMetrics(SM_CYEDGE));
    m_rcFrame.left -= 1;
  }
  if (exStyle & WS_EX_CLIENTEDGE) {
    Shrink(m_rcFrame, ::GetSystemMetrics(SM_CXEDGE) + 1, ::GetSystemMetrics(SM_CYEDGE) + 1);
    m_rcFrame.left -= 1;
    if (modalFrame) m_rcFrame.right += 1;
  }
  if (exStyle & WS_EX_STATICEDGE) {
    Shrink(m_rcFrame, 2 * ::GetSystemMetrics(SM_CXBORDER), 2 * ::GetSystemMetrics(SM_CYBORDER));
    m_rcFrame.left -= 1;
  }

  // Whatever the template asked for (BS_FLAT included), the frame starts etched.
  m_nFrameStyle = GroupFrameEtched;
  // These two extended styles act here as flags that suppress the caption text; OnPaint still
  // leaves the gap for it.
  m_bHideCaption = (exStyle & (WS_EX_MDICHILD | WS_EX_TOOLWINDOW)) != 0;
}

void COwnGroupBox::SetCaptionFont(const LOGFONTW* description) {
  LOGFONTW font = description != nullptr ? *description : DefaultCaptionFont();
  // There are 720 tenths of a point to an inch: 80 at 96 dpi gives 10.67, rounded to 11 and stored
  // as -11. The negative sign asks GDI for character height instead of cell height, whatever sign
  // came in.
  font.lfHeight = -std::abs(::MulDiv(ScreenDpiY(), font.lfHeight, 720));
  // The comparison comes after the conversion because m_captionFont holds the height in pixels.
  if (m_pCaptionFont && SameFont(font, m_captionFont)) return;
  m_pCaptionFont.reset(::CreateFontIndirectW(&font));
  m_captionFont = font;
}

void COwnGroupBox::SetCaption(const std::wstring& text, bool redraw) {
  m_strCaption = text;
  // Unchanged text is not set again, which spares the button a needless redraw of its own;
  // painting uses m_strCaption, not the window text.
  if (GetWindowText() != text) SetWindowText(text);
  if (redraw) Invalidate(true);
}

LRESULT COwnGroupBox::WindowProc(UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_PAINT:
      OnPaint();
      return 0;
    case win::ReflectedMessage(WM_CTLCOLORBTN):
    case win::ReflectedMessage(WM_CTLCOLORSTATIC):
      return reinterpret_cast<LRESULT>(CtlColor());
    default:
      return Default(message, w, l);
  }
}

HBRUSH COwnGroupBox::CtlColor() {
  ::InvalidateRect(::GetParent(m_hWnd), nullptr, TRUE);
  return nullptr;
}

void COwnGroupBox::OnPaint() {
  PAINTSTRUCT ps;
  HDC dc = ::BeginPaint(m_hWnd, &ps);
  const int saved = ::SaveDC(dc);

  // The blanks widen the measured text, so the frame lines stop short of the first and last
  // letter.
  const std::wstring caption = L" " + m_strCaption + L" ";
  // The top line is placed by the context's own font, not the caption font.
  const int h0 = MeasureText(dc, caption).cy;
  HFONT oldFont = m_pCaptionFont ? static_cast<HFONT>(::SelectObject(dc, m_pCaptionFont.get()))
                                 : nullptr;
  const SIZE captionSize = MeasureText(dc, caption);
  const int cw = captionSize.cx;
  const int ch = captionSize.cy;

  const RECT& f = m_rcFrame;
  // Puts the top line at half the text height: with f.top = 0 and h0 = 16, y is 7.
  const int y = f.top - 1 + h0 / 2;
  int xs = 0;
  int xe = 0;
  switch (m_nCaptionAlign) {
    case BS_RIGHT:
      xe = f.right - m_nCaptionMargin;
      xs = xe - cw;
      break;
    case BS_CENTER:
      // Centred between the frame's sides, wherever the frame's left side lies.
      xs = f.left + (f.right - f.left - cw) / 2;
      xe = xs + cw;
      break;
    default:
      xs = f.left + m_nCaptionMargin;
      xe = xs + cw;
      break;
  }

  const bool enabled = IsWindowEnabled();
  const int w = m_nLineWidth;
  HPEN darkPen = CreateFramePen(enabled ? m_clrFrameDark : m_clrFrameDarkDisabled, w);
  HPEN lightPen = CreateFramePen(enabled ? m_clrFrameLight : m_clrFrameLightDisabled, w);
  // Remembered before DrawPath selects the new pens, so that neither is still selected when it is
  // deleted at the end.
  HGDIOBJ oldPen = ::GetCurrentObject(dc, OBJ_PEN);
  const FramePaths lines = FrameLines(m_nFrameStyle, f, y, xs, xe, w);
  DrawPath(dc, darkPen, lines.dark);
  DrawPath(dc, lightPen, lines.light);

  const COLORREF oldTextColour = ::SetTextColor(dc, m_clrCaptionText);
  ::SetBkMode(dc, TRANSPARENT);
  if (!m_bHideCaption) {
    if (enabled) {
      // With m_nCaptionBand at 0 the band has no height; DT_VCENTER then centres the text on the
      // top line and DT_NOCLIP lets it extend above and below.
      RECT band{xs, y - m_nCaptionBand, xe, y};
      ::DrawTextW(dc, caption.c_str(), -1, &band, DT_SINGLELINE | DT_VCENTER | DT_NOCLIP);
    } else {
      ::DrawStateW(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(caption.c_str()), 0, xs,
                   y - ch / 2, cw, ch, DST_PREFIXTEXT | DSS_DISABLED);
    }
  }

  // The original font and pen go back before the pens are deleted, since GDI objects must not be
  // deleted while selected. RestoreDC also brings back the background mode.
  if (oldFont != nullptr) ::SelectObject(dc, oldFont);
  ::SetTextColor(dc, oldTextColour);
  ::SelectObject(dc, oldPen);
  ::RestoreDC(dc, saved);
  ::DeleteObject(darkPen);
  ::DeleteObject(lightPen);
  ::EndPaint(m_hWnd, &ps);
}

void ApplyGroupBoxStyle(COwnGroupBox& box, COLORREF frame, COLORREF text,
                        const std::wstring& caption) {
  const LOGFONTW font = win::CharacterFontDescription(80, FW_NORMAL, L"Segoe UI");  // 8 points
  box.SetCaptionFont(&font);
  box.SetCaption(caption, true);
  box.m_clrCaptionText = text;
  box.m_nCaptionAlign = BS_LEFT;
  // Black has the value 0 too, so it cannot be chosen as a frame colour. Any other colour goes to
  // both lines, which at width 1 lie side by side and look like one line of double thickness.
  if (frame != 0) {
    box.m_clrFrameDark = frame;
    box.m_clrFrameLight = frame;
  } else {
    box.m_clrFrameDark = box.m_clrFrameDarkDisabled;
    box.m_clrFrameLight = box.m_clrFrameLightDisabled;
  }
  // Invalidating only marks the area; the later WM_PAINT reads the width and style set below.
  box.Invalidate(false);
  box.m_nLineWidth = 1;
  box.m_nFrameStyle = GroupFrameDouble;
}

}  // namespace tkr
