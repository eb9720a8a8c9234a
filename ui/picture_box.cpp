#include "ui/picture_box.h"

namespace tkr {

CPictureBox::CPictureBox()
    : m_clrFrame(::GetSysColor(COLOR_GRAYTEXT)), m_clrFrameDisabled(::GetSysColor(COLOR_BTNSHADOW)) {}

CPictureBox::~CPictureBox() = default;

LRESULT CPictureBox::WindowProc(UINT message, WPARAM w, LPARAM l) {
  if (message == WM_PAINT) {
    OnPaint();
    return 0;
  }
  return Default(message, w, l);
}

void CPictureBox::OnPaint() {
  PAINTSTRUCT ps;
  HDC dc = ::BeginPaint(m_hWnd, &ps);
  const int saved = ::SaveDC(dc);

  RECT rc;
  ::GetClientRect(m_hWnd, &rc);
  const COLORREF colour = IsWindowEnabled() ? m_clrFrame : m_clrFrameDisabled;
  HPEN pen = ::CreatePen(m_nPenStyle, m_nPenWidth, colour);
  ::SelectObject(dc, pen);
  // The right and bottom lines run along width and height, as the frame's
  // rectangle is the client rectangle itself.
  ::MoveToEx(dc, rc.left, rc.top, nullptr);
  ::LineTo(dc, rc.right, rc.top);
  ::LineTo(dc, rc.right, rc.bottom);
  ::LineTo(dc, rc.left, rc.bottom);
  ::LineTo(dc, rc.left, rc.top);

  ::RestoreDC(dc, saved);
  ::DeleteObject(pen);
  ::EndPaint(m_hWnd, &ps);
}

}  // namespace tkr
