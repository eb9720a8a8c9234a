// The frame around a key-side panel: a group-box button painted by us, with
// coloured frame lines whose top line is interrupted by the caption, the
// caption in its own font and colour, and a distinct look while disabled.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <type_traits>

#include "platform/window.h"

namespace tkr {

// Frame looks (values of COwnGroupBox::m_nFrameStyle); any other value is etched.
inline constexpr int GroupFrameFlat = 0x8000;  // the value of BS_FLAT
inline constexpr int GroupFrameDouble = 12;
inline constexpr int GroupFrameEtched = 11;

struct FontDeleter {
  void operator()(HFONT font) const { ::DeleteObject(font); }
};
using FontPtr = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

class COwnGroupBox : public win::CSubclassedWnd {
 public:
  COwnGroupBox();
  ~COwnGroupBox() override;

  // Null stands for the built-in bold "MS Sans Serif" 8 pt. The height counts
  // in tenths of a point. Does not repaint. The font in use stays when the
  // description is the same, as it is each time the panel rules restyle.
  void SetCaptionFont(const LOGFONTW* description);
  void SetCaption(const std::wstring& text, bool redraw);
  // The font the caption is painted in; null until SetCaptionFont.
  HFONT CaptionFont() const { return m_pCaptionFont.get(); }

  friend void ApplyGroupBoxStyle(COwnGroupBox& box, COLORREF frame, COLORREF text,
                                 const std::wstring& caption);

 protected:
  void PreSubclassWindow() override;
  LRESULT WindowProc(UINT message, WPARAM w, LPARAM l) override;
  void OnPaint();
  // Reflected WM_CTLCOLOR*: the button's own drawing (on enabling, on a new
  // text) would cover ours, so the parent repaints everything; no brush.
  HBRUSH CtlColor();

  COLORREF m_clrFrameDark;
  COLORREF m_clrFrameLight;
  COLORREF m_clrFrameDarkDisabled;
  COLORREF m_clrFrameLightDisabled;
  bool m_bHideCaption = false;
  int m_nLineWidth = 1;
  COLORREF m_clrCaptionText = 0;
  FontPtr m_pCaptionFont;
  LOGFONTW m_captionFont{};  // what m_pCaptionFont was created from
  std::wstring m_strCaption;
  int m_nCaptionAlign = BS_LEFT;
  int m_nCaptionMargin = 8;
  int m_nCaptionBand = 0;
  int m_nFrameStyle = GroupFrameEtched;
  RECT m_rcFrame{0, 0, 0, 0};
};

// The one way the main dialog styles a key-side frame: 8 pt "Segoe UI"
// caption, left-aligned, in the text colour; a double frame of width 1 in the
// frame colour, where 0 means the system shadow and highlight colours.
void ApplyGroupBoxStyle(COwnGroupBox& box, COLORREF frame, COLORREF text,
                        const std::wstring& caption);

}  // namespace tkr
