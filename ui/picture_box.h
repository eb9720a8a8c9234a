// The plain frame around a rocker's panels: a static control that draws only
// a rectangle along its client area, teal (or any colour) while enabled and
// the system shadow colour while disabled.
#pragma once

#include <windows.h>

#include "platform/window.h"

namespace tkr {

class CPictureBox : public win::CSubclassedWnd {
 public:
  CPictureBox();
  ~CPictureBox() override;

  COLORREF m_clrFrame;
  int m_nPenWidth = 1;
  int m_nPenStyle = PS_SOLID;
  COLORREF m_clrFrameDisabled;

 protected:
  LRESULT WindowProc(UINT message, WPARAM w, LPARAM l) override;
  void OnPaint();
};

}  // namespace tkr
