// Laying out a resizable dialog. Each control named in the dialog's table of
// anchors keeps its distances to the edges it is anchored to when the dialog
// changes size: anchored left and right it grows with the width, right only
// it moves with the right edge, to neither side it keeps its place in the
// middle (and the same from top to bottom). The size the dialog has when the
// layout is taken is its least: WM_GETMINMAXINFO answers it, so the dialog
// is never dragged so small that its controls overlap.
#pragma once

#include <windows.h>

#include <span>
#include <vector>

namespace tkr::win {

enum Anchor : unsigned {
  kAnchorNone = 0,  // keeps its place in the middle both ways
  kAnchorLeft = 1,
  kAnchorTop = 2,
  kAnchorRight = 4,
  kAnchorBottom = 8,
  kAnchorAll = kAnchorLeft | kAnchorTop | kAnchorRight | kAnchorBottom,
};

struct AnchoredControl {
  int id;
  unsigned anchors;  // Anchor flags
};

class ResizeLayout {
 public:
  // Takes the dialog's size now as its least, and the places of `controls`
  // now as theirs at that size: in OnInitDialog, once nothing else moves them.
  // Controls the dialog does not have are left out.
  void Take(HWND dialog, std::span<const AnchoredControl> controls);
  // WM_SIZE: places the controls for the new client size (all in one move).
  void OnSize(UINT kind, int width, int height) const;
  // WM_GETMINMAXINFO: the least size, once taken.
  void OnGetMinMaxInfo(MINMAXINFO& info) const;
  // Both of the above from a dialog's messages: true when `message` was one
  // of them and is handled.
  bool OnMessage(UINT message, WPARAM w, LPARAM l) const;

 private:
  struct Placed {
    HWND control;
    unsigned anchors;
    RECT base;  // in the dialog's client area at the least size
  };
  SIZE m_baseClient{};
  SIZE m_least{};  // zero: not taken
  std::vector<Placed> m_placed;
};

}  // namespace tkr::win
